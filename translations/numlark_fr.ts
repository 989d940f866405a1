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
        <source>out of date: </source>
        <translation>pas à jour : </translation>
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
        <translation>&amp;à propos</translation>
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
        <translation>&amp;version 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;langue</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;imprimer l&apos;écran</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>&amp;options d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;imprimer</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;quitter</translation>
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
        <translation>divisé</translation>
    </message>
    <message>
        <source>nee jy mag nie</source>
        <translation>on ne peut pas diviser par 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>tout sauf 0</translation>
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
        <source>The calculation could not be completed: </source>
        <translation>Le calcul n&apos;a pas pu être terminé : </translation>
    </message>
    <message>
        <source>the calculation failed: </source>
        <translation>le calcul a échoué : </translation>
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
</context>
</TS>
