<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Numlark</name>
    <message>
        <source>About Numlark</source>
        <translation>À propos de Numlark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;A calculator for school arithmetic with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Home: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;Une calculatrice pour le calcul à l&apos;école avec les fractions et les diviseurs.&lt;/p&gt;&lt;p&gt;Licence : MIT License ; son texte complet est installé avec le programme.&lt;/p&gt;&lt;p&gt;Site : %2.&lt;/p&gt;&lt;p&gt;Appuie sur F1 pour le guide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the Numlark project&apos;s repository and its issue tracker</source>
        <translation>le dépôt du projet Numlark et sa liste de problèmes</translation>
    </message>
    <message>
        <source>whole part of the mixed number</source>
        <translation>partie entière du nombre mixte</translation>
    </message>
    <message>
        <source>numerator of the mixed number</source>
        <translation>numérateur du nombre mixte</translation>
    </message>
    <message>
        <source>denominator of the mixed number</source>
        <translation>dénominateur du nombre mixte</translation>
    </message>
    <message>
        <source>numerator of the improper fraction</source>
        <translation>numérateur de la fraction impropre</translation>
    </message>
    <message>
        <source>denominator of the improper fraction</source>
        <translation>dénominateur de la fraction impropre</translation>
    </message>
    <message>
        <source>numerator of the simplified fraction</source>
        <translation>numérateur de la fraction simplifiée</translation>
    </message>
    <message>
        <source>denominator of the simplified fraction</source>
        <translation>dénominateur de la fraction simplifiée</translation>
    </message>
    <message>
        <source>decimal value of the simplified fraction</source>
        <translation>écriture décimale de la fraction simplifiée</translation>
    </message>
    <message>
        <source>decimal number to write as a fraction</source>
        <translation>nombre décimal à écrire en fraction</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a fraction</source>
        <translation>numérateur du nombre décimal en fraction</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a fraction</source>
        <translation>dénominateur du nombre décimal en fraction</translation>
    </message>
    <message>
        <source>whole part of the decimal number as a mixed number</source>
        <translation>partie entière du nombre décimal en nombre mixte</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a mixed number</source>
        <translation>numérateur du nombre décimal en nombre mixte</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a mixed number</source>
        <translation>dénominateur du nombre décimal en nombre mixte</translation>
    </message>
    <message>
        <source>number whose factors are listed</source>
        <translation>nombre dont on liste les diviseurs</translation>
    </message>
    <message>
        <source>number whose prime factors are listed</source>
        <translation>nombre dont on cherche la décomposition en facteurs premiers</translation>
    </message>
    <message>
        <source>first number of the smallest common denominator</source>
        <translation>premier nombre du plus petit commun multiple (PPCM)</translation>
    </message>
    <message>
        <source>second number of the smallest common denominator</source>
        <translation>deuxième nombre du plus petit commun multiple (PPCM)</translation>
    </message>
    <message>
        <source>first number of the greatest common divisor</source>
        <translation>premier nombre du plus grand commun diviseur (PGCD)</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>deuxième nombre du plus grand commun diviseur (PGCD)</translation>
    </message>
    <message>
        <source>whole part of the first operand</source>
        <translation>partie entière du premier nombre</translation>
    </message>
    <message>
        <source>numerator of the first operand</source>
        <translation>numérateur du premier nombre</translation>
    </message>
    <message>
        <source>denominator of the first operand</source>
        <translation>dénominateur du premier nombre</translation>
    </message>
    <message>
        <source>whole part of the second operand</source>
        <translation>partie entière du deuxième nombre</translation>
    </message>
    <message>
        <source>numerator of the second operand</source>
        <translation>numérateur du deuxième nombre</translation>
    </message>
    <message>
        <source>denominator of the second operand</source>
        <translation>dénominateur du deuxième nombre</translation>
    </message>
    <message>
        <source>numerator of the first operand as a fraction</source>
        <translation>numérateur du premier nombre en fraction</translation>
    </message>
    <message>
        <source>denominator of the first operand as a fraction</source>
        <translation>dénominateur du premier nombre en fraction</translation>
    </message>
    <message>
        <source>numerator of the second operand as a fraction</source>
        <translation>numérateur du deuxième nombre en fraction</translation>
    </message>
    <message>
        <source>denominator of the second operand as a fraction</source>
        <translation>dénominateur du deuxième nombre en fraction</translation>
    </message>
    <message>
        <source>numerator of the unreduced result</source>
        <translation>numérateur du résultat non simplifié</translation>
    </message>
    <message>
        <source>denominator of the unreduced result</source>
        <translation>dénominateur du résultat non simplifié</translation>
    </message>
    <message>
        <source>numerator of the reduced result</source>
        <translation>numérateur du résultat simplifié</translation>
    </message>
    <message>
        <source>denominator of the reduced result</source>
        <translation>dénominateur du résultat simplifié</translation>
    </message>
    <message>
        <source>decimal value of the result</source>
        <translation>écriture décimale du résultat</translation>
    </message>
    <message>
        <source>list of factors</source>
        <translation>liste des diviseurs</translation>
    </message>
    <message>
        <source>list of prime factors</source>
        <translation>décomposition en facteurs premiers</translation>
    </message>
    <message>
        <source>smallest common multiple</source>
        <translation>plus petit commun multiple</translation>
    </message>
    <message>
        <source>greatest common divisor</source>
        <translation>plus grand commun diviseur</translation>
    </message>
    <message>
        <source>operator sign</source>
        <translation>signe de l&apos;opération</translation>
    </message>
    <message>
        <source>convert the mixed number to the improper fraction</source>
        <translation>écrire le nombre mixte en fraction impropre</translation>
    </message>
    <message>
        <source>simplify the fraction</source>
        <translation>simplifier la fraction</translation>
    </message>
    <message>
        <source>write the fraction as a decimal number</source>
        <translation>écrire la fraction en nombre décimal</translation>
    </message>
    <message>
        <source>list the factors</source>
        <translation>lister les diviseurs</translation>
    </message>
    <message>
        <source>list the prime factors</source>
        <translation>décomposer en facteurs premiers</translation>
    </message>
    <message>
        <source>write the decimal number as a fraction</source>
        <translation>écrire le nombre décimal en fraction</translation>
    </message>
    <message>
        <source>write the fraction as a mixed number</source>
        <translation>écrire la fraction en nombre mixte</translation>
    </message>
    <message>
        <source>find the smallest common multiple</source>
        <translation>trouver le plus petit commun multiple</translation>
    </message>
    <message>
        <source>find the greatest common divisor</source>
        <translation>trouver le plus grand commun diviseur</translation>
    </message>
    <message>
        <source>calculate the arithmetic row</source>
        <translation>calculer l&apos;opération</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>out</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>quitter le programme</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>opération</translation>
    </message>
    <message>
        <source>working</source>
        <translation>calcul en cours</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>comme conçu (anglais)</translation>
    </message>
    <message>
        <source>out of date: %1</source>
        <translation>pas à jour : %1</translation>
    </message>
    <message>
        <source>The window could not be printed: %1 cannot be opened.</source>
        <translation>La fenêtre n&apos;a pas pu être imprimée : impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page did not reach %1.</source>
        <translation>La fenêtre n&apos;a pas pu être imprimée : la page n&apos;est pas arrivée à %1.</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Numlark</source>
        <translation>&amp;Numlark</translation>
    </message>
    <message>
        <source>&amp;Contact: the issue tracker</source>
        <translation>&amp;Contact : la liste des problèmes</translation>
    </message>
    <message>
        <source>&amp;Home page: the project&apos;s repository</source>
        <translation>&amp;Page d&apos;accueil : le dépôt du projet</translation>
    </message>
    <message>
        <source>&amp;version 7.0</source>
        <translation>&amp;Version 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;Imprimer l&apos;écran</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>&amp;Options d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>This mixed number               =           this untrue fraction   =    this fraction simplified    =              This decimal number </source>
        <translation>Ce nombre mixte                 =        cette fraction impropre =           irréductible            =               Ce nombre décimal</translation>
    </message>
    <message>
        <source>Factors of </source>
        <translation>Diviseurs de </translation>
    </message>
    <message>
        <source>Prime factors of </source>
        <translation>Décomposition </translation>
    </message>
    <message>
        <source>This decimal number                 =           this fraction              =              this mixed number</source>
        <translation>Ce nombre décimal                  =          cette fraction             =               ce nombre mixte</translation>
    </message>
    <message>
        <source>Smallest common denominator</source>
        <translation>PPCM de</translation>
    </message>
    <message>
        <source>Greatest common divider</source>
        <translation>PGCD de</translation>
    </message>
    <message>
        <source>en</source>
        <translation>et</translation>
    </message>
    <message>
        <source>action</source>
        <translation>opération</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>%1 + ( %2 x %3 )</source>
        <translation>%1 + ( %2 × %3 )</translation>
    </message>
    <message>
        <source>-( %1 )</source>
        <translation>-( %1 )</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>nee jy mag nie</source>
        <translation>on ne peut pas diviser par 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>waiting for whole numbers</source>
        <translation>en attente de nombres entiers</translation>
    </message>
    <message>
        <source>waiting for a number</source>
        <translation>en attente d&apos;un nombre</translation>
    </message>
    <message>
        <source>a mixed number is written only for a fraction of plain whole numbers</source>
        <translation>un nombre mixte ne s&apos;écrit que pour une fraction de nombres entiers simples</translation>
    </message>
    <message>
        <source>waiting for a whole number</source>
        <translation>en attente d&apos;un nombre entier</translation>
    </message>
    <message>
        <source>waiting for two mixed numbers whose denominators are not 0</source>
        <translation>en attente de deux nombres mixtes dont les dénominateurs ne sont pas 0</translation>
    </message>
    <message>
        <source>still being worked out</source>
        <translation>encore en cours de calcul</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Ce calcul n&apos;a pas de résultat.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>On ne peut pas diviser par 0.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Le résultat est trop grand.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for this calculation.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand pour ce calcul.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too small to write as a fraction.</source>
        <translation>«&#xa0;%1&#xa0;» est trop petit pour s&apos;écrire en fraction.</translation>
    </message>
    <message>
        <source>The calculation could not be completed: %1</source>
        <translation>Le calcul n&apos;a pas pu être terminé : %1</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>le calcul a échoué : %1</translation>
    </message>
    <message>
        <source>Numlark user guide</source>
        <translation>Guide d&apos;utilisation de Numlark</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>Le guide d&apos;utilisation n&apos;est pas installé : %1 est absent.</translation>
    </message>
    <message>
        <source>+</source>
        <comment>operator sign</comment>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <comment>operator sign</comment>
        <translation>−</translation>
    </message>
    <message>
        <source>x</source>
        <comment>operator sign</comment>
        <translation>×</translation>
    </message>
    <message>
        <source>message of the mixed number row</source>
        <translation>message de la ligne du nombre fractionnaire</translation>
    </message>
    <message>
        <source>message of the factors</source>
        <translation>message des diviseurs</translation>
    </message>
    <message>
        <source>message of the decimal number row</source>
        <translation>message de la ligne du nombre décimal</translation>
    </message>
    <message>
        <source>message of the common multiple and divisor</source>
        <translation>message du PPCM et du PGCD</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>message de la ligne de calcul</translation>
    </message>
    <message>
        <source>&amp;next step</source>
        <translation>Étape &amp;suivante</translation>
    </message>
    <message>
        <source>all &amp;steps</source>
        <translation>&amp;Toutes les étapes</translation>
    </message>
    <message>
        <source>&amp;working</source>
        <translation>&amp;Démarche</translation>
    </message>
    <message>
        <source>working</source>
        <comment>the steps of a calculation</comment>
        <translation>Démarche</translation>
    </message>
    <message>
        <source>every whole number</source>
        <translation>tout nombre entier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>&amp;exercises</source>
        <translation>&amp;Exercices</translation>
    </message>
    <message>
        <source>&amp;new exercise</source>
        <translation>&amp;Nouvel exercice</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>&amp;open a teacher&apos;s set...</source>
        <translation>&amp;Ouvrir une série de l&apos;enseignant...</translation>
    </message>
    <message>
        <source>level &amp;1: like denominators up to 10</source>
        <translation>Niveau &amp;1 : même dénominateur jusqu&apos;à 10</translation>
    </message>
    <message>
        <source>level &amp;2: unlike denominators up to 12, mixed numbers</source>
        <translation>Niveau &amp;2 : dénominateurs différents jusqu&apos;à 12, nombres mixtes</translation>
    </message>
    <message>
        <source>level &amp;3: negative and larger numbers</source>
        <translation>Niveau &amp;3 : nombres négatifs et plus grands</translation>
    </message>
    <message>
        <source>level of new exercises</source>
        <translation>niveau des nouveaux exercices</translation>
    </message>
    <message>
        <source>Open a teacher&apos;s set</source>
        <translation>Ouvrir une série de l&apos;enseignant</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Le fichier &apos;%1&apos; ne peut pas être lu.</translation>
    </message>
    <message>
        <source>set done: %1 of %2 right at the first try</source>
        <translation>série terminée : %1 sur %2 justes du premier coup</translation>
    </message>
    <message>
        <source>exercise %1 of %2, right at the first try: %3</source>
        <translation>exercice %1 sur %2, justes du premier coup : %3</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be read: &apos;%2&apos;.</source>
        <translation>L&apos;exercice %1 est illisible : &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a whole number.</source>
        <translation>Exercice %1 : &apos;%2&apos; n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</source>
        <translation>Exercice %1 : &apos;%2&apos; n&apos;est pas une fraction comme 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</source>
        <translation>Exercice %1 : &apos;%2&apos; n&apos;est pas un nombre comme 2, 3/4 ou 2 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</source>
        <translation>Exercice %1 : &apos;%2&apos; n&apos;est pas un nombre décimal comme 0,35.</translation>
    </message>
    <message>
        <source>Exercise %1 has no answer: &apos;%2&apos;.</source>
        <translation>L&apos;exercice %1 n&apos;a pas de réponse : &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The set has no exercises.</source>
        <translation>La série ne contient aucun exercice.</translation>
    </message>
    <message>
        <source>The set could not be printed: %1 cannot be opened.</source>
        <translation>La série n&apos;a pas pu être imprimée : %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The set could not be printed: the pages did not reach %1.</source>
        <translation>La série n&apos;a pas pu être imprimée : les pages ne sont pas arrivées à %1.</translation>
    </message>
    <message>
        <source>print the set as a &amp;worksheet</source>
        <translation>Imprimer la série comme &amp;fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Answers and working</source>
        <translation>Réponses et démarche</translation>
    </message>
    <message>
        <source>Write %1 as an improper fraction.</source>
        <translation>Écris %1 sous forme de fraction.</translation>
    </message>
    <message>
        <source>Write %1 in lowest terms.</source>
        <translation>Écris %1 sous forme irréductible.</translation>
    </message>
    <message>
        <source>Write %1 as a decimal number.</source>
        <translation>Écris %1 sous forme décimale.</translation>
    </message>
    <message>
        <source>Write %1 as a fraction in lowest terms.</source>
        <translation>Écris %1 sous forme de fraction irréductible.</translation>
    </message>
    <message>
        <source>Write %1 as a mixed number.</source>
        <translation>Écris %1 sous forme de nombre mixte.</translation>
    </message>
    <message>
        <source>List the factors of %1.</source>
        <translation>Donne la liste des diviseurs de %1.</translation>
    </message>
    <message>
        <source>Write %1 as a product of prime factors.</source>
        <translation>Décompose %1 en produit de facteurs premiers.</translation>
    </message>
    <message>
        <source>Find the lowest common multiple of %1 and %2.</source>
        <translation>Trouve le plus petit commun multiple de %1 et %2.</translation>
    </message>
    <message>
        <source>Find the highest common factor of %1 and %2.</source>
        <translation>Trouve le plus grand commun diviseur de %1 et %2.</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 − %2</source>
        <translation>%1 − %2</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 ÷ %2</source>
        <translation>%1 ÷ %2</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>&amp;practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>The value is right. %1</source>
        <translation>La valeur est juste. %1</translation>
    </message>
    <message>
        <source>The value is right, but it is not written in the form asked for.</source>
        <translation>La valeur est juste, mais elle n&apos;est pas écrite sous la forme demandée.</translation>
    </message>
    <message>
        <source>Not right yet. %1</source>
        <translation>Pas encore juste. %1</translation>
    </message>
    <message>
        <source>Not right yet: try again, or ask for a hint.</source>
        <translation>Pas encore juste : essaie encore, ou demande un indice.</translation>
    </message>
    <message>
        <source>Not right yet: look again at the %1.</source>
        <translation>Pas encore juste : revois le champ « %1 ».</translation>
    </message>
    <message>
        <source>Fill in the %1 with a number.</source>
        <translation>Écris un nombre dans le champ « %1 ».</translation>
    </message>
    <message>
        <source>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</source>
        <translation>Les numérateurs et les dénominateurs ont été additionnés ou soustraits directement : mets d&apos;abord les deux fractions au même dénominateur.</translation>
    </message>
    <message>
        <source>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</source>
        <translation>Les fractions ont été mises au même dénominateur, mais leurs numérateurs n&apos;ont pas été multipliés par le même nombre que leurs dénominateurs.</translation>
    </message>
    <message>
        <source>The answer is negative: it needs its minus sign.</source>
        <translation>Le résultat est négatif : il lui faut son signe moins.</translation>
    </message>
    <message>
        <source>Only the numerators were multiplied: multiply the denominators as well.</source>
        <translation>Seuls les numérateurs ont été multipliés : multiplie aussi les dénominateurs.</translation>
    </message>
    <message>
        <source>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</source>
        <translation>Les parties entières et les fractions ont été multipliées séparément : écris d&apos;abord chaque nombre mixte comme une fraction impropre.</translation>
    </message>
    <message>
        <source>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</source>
        <translation>Pour diviser par une fraction, multiplie par son inverse : retourne la deuxième fraction.</translation>
    </message>
    <message>
        <source>The first fraction was turned upside down: turn the second fraction upside down instead.</source>
        <translation>C&apos;est la première fraction qui a été retournée : retourne plutôt la deuxième.</translation>
    </message>
    <message>
        <source>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</source>
        <translation>La partie entière a été ajoutée au numérateur : multiplie d&apos;abord la partie entière par le dénominateur, puis ajoute le numérateur.</translation>
    </message>
    <message>
        <source>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</source>
        <translation>La partie entière a été multipliée par le numérateur : multiplie la partie entière par le dénominateur, puis ajoute le numérateur.</translation>
    </message>
    <message>
        <source>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</source>
        <translation>Une seule partie de la fraction a été divisée : divise le numérateur et le dénominateur par le même nombre.</translation>
    </message>
    <message>
        <source>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</source>
        <translation>Elle n&apos;est pas encore irréductible : divise le numérateur et le dénominateur par leur plus grand diviseur commun.</translation>
    </message>
    <message>
        <source>The place value is out by a power of ten: count the digits after the decimal point.</source>
        <translation>La valeur de position est décalée d&apos;une puissance de dix : compte les chiffres après la virgule.</translation>
    </message>
    <message>
        <source>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</source>
        <translation>Les chiffres après la virgule ont été pris pour le dénominateur : ce sont des dixièmes, des centièmes ou des millièmes.</translation>
    </message>
    <message>
        <source>The product of the numbers is a common multiple, but not the lowest one.</source>
        <translation>Le produit des nombres est un multiple commun, mais pas le plus petit.</translation>
    </message>
    <message>
        <source>That is the highest common factor: the lowest common multiple is asked for.</source>
        <translation>C&apos;est le plus grand diviseur commun : on demande le plus petit multiple commun.</translation>
    </message>
    <message>
        <source>That is the lowest common multiple: the highest common factor is asked for.</source>
        <translation>C&apos;est le plus petit multiple commun : on demande le plus grand diviseur commun.</translation>
    </message>
    <message>
        <source>That is a common factor, but not the highest one.</source>
        <translation>C&apos;est un diviseur commun, mais pas le plus grand.</translation>
    </message>
    <message>
        <source>%1 is a factor too, and it is missing from the list.</source>
        <translation>%1 est aussi un diviseur, et il manque dans la liste.</translation>
    </message>
    <message>
        <source>%1 is not a factor: it does not divide the number exactly.</source>
        <translation>%1 n&apos;est pas un diviseur : il ne divise pas le nombre exactement.</translation>
    </message>
    <message>
        <source>%1 is not a prime number: it can be divided further.</source>
        <translation>%1 n&apos;est pas un nombre premier : on peut encore le décomposer.</translation>
    </message>
    <message>
        <source>These primes multiplied together do not make the number: check how many times each one divides it.</source>
        <translation>Ces nombres premiers multipliés ensemble ne donnent pas le nombre : vérifie combien de fois chacun le divise.</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>premier nombre</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>deuxième nombre</translation>
    </message>
    <message>
        <source>first number as a fraction</source>
        <translation>premier nombre en fraction</translation>
    </message>
    <message>
        <source>second number as a fraction</source>
        <translation>deuxième nombre en fraction</translation>
    </message>
    <message>
        <source>unreduced result</source>
        <translation>résultat non simplifié</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>decimal number as a fraction</source>
        <translation>nombre décimal en fraction</translation>
    </message>
    <message>
        <source>decimal number as a mixed number</source>
        <translation>nombre décimal en nombre mixte</translation>
    </message>
    <message>
        <source>mixed number</source>
        <translation>nombre mixte</translation>
    </message>
    <message>
        <source>improper fraction</source>
        <translation>fraction impropre</translation>
    </message>
    <message>
        <source>simplified fraction</source>
        <translation>fraction simplifiée</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 half</source>
        <translation>%1 demi</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 demis</translation>
    </message>
    <message>
        <source>%1 third</source>
        <translation>%1 tiers</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 tiers</translation>
    </message>
    <message>
        <source>%1 quarter</source>
        <translation>%1 quart</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 quarts</translation>
    </message>
    <message>
        <source>%1 fifth</source>
        <translation>%1 cinquième</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 cinquièmes</translation>
    </message>
    <message>
        <source>%1 sixth</source>
        <translation>%1 sixième</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sixièmes</translation>
    </message>
    <message>
        <source>%1 seventh</source>
        <translation>%1 septième</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 septièmes</translation>
    </message>
    <message>
        <source>%1 eighth</source>
        <translation>%1 huitième</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 huitièmes</translation>
    </message>
    <message>
        <source>%1 ninth</source>
        <translation>%1 neuvième</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 neuvièmes</translation>
    </message>
    <message>
        <source>%1 tenth</source>
        <translation>%1 dixième</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 dixièmes</translation>
    </message>
    <message>
        <source>%1 eleventh</source>
        <translation>%1 onzième</translation>
    </message>
    <message>
        <source>%1 elevenths</source>
        <translation>%1 onzièmes</translation>
    </message>
    <message>
        <source>%1 twelfth</source>
        <translation>%1 douzième</translation>
    </message>
    <message>
        <source>%1 twelfths</source>
        <translation>%1 douzièmes</translation>
    </message>
    <message>
        <source>times</source>
        <comment>a sign of the working, said</comment>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <comment>a sign of the working, said</comment>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>a sign of the working, said</comment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <comment>a sign of the working, said</comment>
        <translation>moins</translation>
    </message>
    <message>
        <source>equals</source>
        <comment>a sign of the working, said</comment>
        <translation>égale</translation>
    </message>
    <message>
        <source>is about</source>
        <comment>a sign of the working, said</comment>
        <translation>environ égal à</translation>
    </message>
    <message>
        <source>over</source>
        <comment>a sign of the working, said</comment>
        <translation>sur</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>ouvrez la parenthèse</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>fermez la parenthèse</translation>
    </message>
    <message>
        <source>%1 to the power %2</source>
        <translation>%1 puissance %2</translation>
    </message>
    <message>
        <source>mixed number row</source>
        <translation>ligne du nombre mixte</translation>
    </message>
    <message>
        <source>factors and prime factors</source>
        <translation>diviseurs et facteurs premiers</translation>
    </message>
    <message>
        <source>decimal number row</source>
        <translation>ligne du nombre décimal</translation>
    </message>
    <message>
        <source>common multiple and divisor</source>
        <translation>PPCM et PGCD</translation>
    </message>
    <message>
        <source>arithmetic row</source>
        <translation>ligne de calcul</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</source>
        <translation>Partie entière fois dénominateur, plus numérateur : %1 × %2 + %3 = %4, donc %5 = %6.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</source>
        <translation>%1 ÷ %2 = %3 reste %4, donc %5 = %6.</translation>
    </message>
    <message>
        <source>The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</source>
        <translation>La partie entière garde son signe : %1 = (%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</source>
        <translation>Le signe moins devant la partie entière rend tout le nombre mixte négatif : %1 = -(%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.</source>
        <translation>%1 = %2 : une fraction porte son signe au numérateur, donc le numérateur et le dénominateur changent de signe.</translation>
    </message>
    <message>
        <source>%1 lies between -1 and 1, so its whole part is 0.</source>
        <translation>%1 est compris entre -1 et 1, donc la partie entière du nombre mixte est 0.</translation>
    </message>
    <message>
        <source>The greatest common divisor of %1 and %2 is %3.</source>
        <translation>Le plus grand commun diviseur (PGCD) de %1 et %2 est %3.</translation>
    </message>
    <message>
        <source>%1 = %3: top and bottom were divided by %2.</source>
        <translation>%1 = %3 : le numérateur et le dénominateur ont été divisés par %2.</translation>
    </message>
    <message>
        <source>%1 is already in lowest terms.</source>
        <translation>%1 est déjà irréductible.</translation>
    </message>
    <message>
        <source>As a decimal: %1 ÷ %2 = %3.</source>
        <translation>En écriture décimale : %1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>The number is written in exponent notation: %1 × 10 to the power %2, which is %3.</source>
        <translation>Le nombre est écrit avec une puissance de 10 : %1 × 10 puissance %2, c&apos;est-à-dire %3.</translation>
    </message>
    <message>
        <source>By place value, %1 = %2.</source>
        <translation>D&apos;après la position de chaque chiffre, %1 = %2.</translation>
    </message>
    <message>
        <source>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</source>
        <translation>Le nombre a plus de chiffres que la calculatrice n&apos;en garde, donc elle calcule avec le nombre le plus proche qu&apos;elle peut garder : %1.</translation>
    </message>
    <message>
        <source>The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.</source>
        <translation>La calculatrice garde %1 sous la forme d&apos;un nombre binaire très proche ; le plus petit nombre entier par lequel il faut le multiplier pour obtenir un nombre entier est %2, ce qui donne %3.</translation>
    </message>
    <message>
        <source>%1 is a whole number, so as a fraction it is %1/1.</source>
        <translation>%1 est un nombre entier, donc en fraction il s&apos;écrit %1/1.</translation>
    </message>
    <message>
        <source>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</source>
        <translation>On essaie 1, 2, 3, etc. comme diviseurs de %1 ; chaque diviseur trouvé donne une paire : %2.</translation>
    </message>
    <message>
        <source>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</source>
        <translation>La recherche s&apos;arrête avant %1, car %1 × %1 est plus grand que %2 : un diviseur plus grand irait par paire avec un plus petit déjà trouvé.</translation>
    </message>
    <message>
        <source>So the factors of %1 are %2.</source>
        <translation>Les diviseurs de %1 sont donc %2.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so every whole number is a factor of 0.</source>
        <translation>0 est un multiple de tout nombre entier, donc tout nombre entier est un diviseur de 0.</translation>
    </message>
    <message>
        <source>%1 is a prime number: its only factors are 1 and %1.</source>
        <translation>%1 est un nombre premier : ses seuls diviseurs sont 1 et %1.</translation>
    </message>
    <message>
        <source>Divide by the smallest prime that divides the number, again and again, until 1 is left.</source>
        <translation>Divise successivement par le plus petit nombre premier qui divise le nombre, jusqu&apos;à ce qu&apos;il reste 1.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3.</source>
        <translation>%1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.</source>
        <translation>%1 est trop grand pour une décomposition à la main ; voici les nombres premiers que la calculatrice a trouvés, chacun avec la division qui montre qu&apos;il divise le nombre.</translation>
    </message>
    <message>
        <source>%2 divides %1: %1 ÷ %2 = %3.</source>
        <translation>%1 est divisible par %2 : %1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 = %2.</source>
        <translation>Donc %1 = %2.</translation>
    </message>
    <message>
        <source>Written with powers: %1 = %2.</source>
        <translation>Avec des puissances : %1 = %2.</translation>
    </message>
    <message>
        <source>1 has no prime factors.</source>
        <translation>1 n&apos;a pas de facteurs premiers.</translation>
    </message>
    <message>
        <source>0 has no prime factors: every whole number divides 0, so no product of primes makes it.</source>
        <translation>0 n&apos;a pas de facteurs premiers : 0 est un multiple de tout nombre entier, donc aucun produit de nombres premiers ne donne 0.</translation>
    </message>
    <message>
        <source>Multiples of %1: %2.</source>
        <translation>Multiples de %1 : %2.</translation>
    </message>
    <message>
        <source>The first multiple in both lists is %1.</source>
        <translation>Le premier multiple présent dans les deux listes est %1.</translation>
    </message>
    <message>
        <source>In prime factors, %1 = %2.</source>
        <translation>En facteurs premiers, %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1 = %2.</source>
        <translation>Chaque nombre premier avec sa plus grande puissance : %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1, which is %2 written with 15 significant digits.</source>
        <translation>Chaque nombre premier avec sa plus grande puissance : %1, ce qui donne %2 écrit avec 15 chiffres significatifs.</translation>
    </message>
    <message>
        <source>The window writes %1 with 15 significant digits: %2.</source>
        <translation>La fenêtre écrit %1 avec 15 chiffres significatifs : %2.</translation>
    </message>
    <message>
        <source>The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.</source>
        <translation>Le seul multiple de 0 est 0, donc le plus petit commun multiple (PPCM) de %1 et %2 est %3.</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 + %4</source>
        <translation>%1 = %2 × %3 + %4</translation>
    </message>
    <message>
        <source>The last remainder that is not 0 is %1: it is the greatest common divisor.</source>
        <translation>Le dernier reste qui n&apos;est pas 0 est %1 : c&apos;est le plus grand commun diviseur (PGCD).</translation>
    </message>
    <message>
        <source>Each prime the two have in common, at its lowest power: %1 = %2.</source>
        <translation>Chaque nombre premier commun aux deux nombres, avec sa plus petite puissance : %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 have no prime factor in common, so their greatest common divisor is %3.</source>
        <translation>%1 et %2 n&apos;ont aucun facteur premier commun, donc leur plus grand commun diviseur (PGCD) est %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.</source>
        <translation>0 est un multiple de tout nombre entier, donc le plus grand commun diviseur (PGCD) de %1 et %2 est %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.</source>
        <translation>0 est un multiple de tout nombre entier, donc 0 et 0 n&apos;ont pas de plus grand commun diviseur (PGCD) : tout nombre sauf 0 divise les deux.</translation>
    </message>
    <message>
        <source>The common denominator is the lowest common multiple of %1 and %2, which is %3.</source>
        <translation>Le dénominateur commun est le plus petit commun multiple (PPCM) de %1 et %2, c&apos;est-à-dire %3.</translation>
    </message>
    <message>
        <source>%1 = %2: top and bottom were multiplied by %3.</source>
        <translation>%1 = %2 : le numérateur et le dénominateur ont été multipliés par %3.</translation>
    </message>
    <message>
        <source>%1 + %2 = %3.</source>
        <translation>%1 + %2 = %3.</translation>
    </message>
    <message>
        <source>%1 - %2 = %3.</source>
        <translation>%1 - %2 = %3.</translation>
    </message>
    <message>
        <source>Top times top and bottom times bottom: %1 × %2 = %3.</source>
        <translation>Numérateur fois numérateur et dénominateur fois dénominateur : %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</source>
        <translation>Diviser par une fraction, c&apos;est multiplier par son inverse : %1 ÷ %2 = %1 × %3.</translation>
    </message>
    <message>
        <source>Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.</source>
        <translation>Les nombres saisis ne sont pas tous entiers, donc la fenêtre calcule avec des nombres décimaux : elle cherche le dénominateur commun et la simplification, et arrondit à 15 chiffres significatifs.</translation>
    </message>
    <message>
        <source>Dividing by 0 is refused: no number times 0 gives anything but 0.</source>
        <translation>On ne peut pas diviser par 0 : tout nombre fois 0 donne 0.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for a whole number.</source>
        <translation>Pas encore d&apos;étapes de calcul : cette partie attend un nombre entier.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for its inputs.</source>
        <translation>Pas encore d&apos;étapes de calcul : cette partie attend ses nombres.</translation>
    </message>
    <message>
        <source>There is no working: the calculation failed.</source>
        <translation>Pas d&apos;étapes de calcul : le calcul a échoué.</translation>
    </message>
    <message>
        <source>There is no working: the numbers are too large to work with exactly.</source>
        <translation>Pas d&apos;étapes de calcul : les nombres sont trop grands pour calculer exactement.</translation>
    </message>
    <message>
        <source>As a decimal, rounded: %1 ÷ %2 ≈ %3.</source>
        <translation>En écriture décimale, arrondi : %1 ÷ %2 ≈ %3.</translation>
    </message>
    <message>
        <source>By listing multiples:</source>
        <translation>En listant les multiples :</translation>
    </message>
    <message>
        <source>By listing factors:</source>
        <translation>En listant les diviseurs :</translation>
    </message>
    <message>
        <source>By prime factors:</source>
        <translation>Avec les facteurs premiers :</translation>
    </message>
    <message>
        <source>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</source>
        <translation>Une autre méthode, plus rapide pour les grands nombres : l&apos;algorithme d&apos;Euclide, des divisions avec reste jusqu&apos;à un reste de 0.</translation>
    </message>
    <message>
        <source>Factors of %1: %2.</source>
        <translation>Diviseurs de %1 : %2.</translation>
    </message>
    <message>
        <source>The largest number in both lists is %1.</source>
        <translation>Le plus grand nombre des deux listes est %1.</translation>
    </message>
    <message>
        <source>×</source>
        <comment>the sign between the numbers of a product</comment>
        <translation>×</translation>
    </message>
</context>
</TS>
