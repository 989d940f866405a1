<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Numlark</name>
    <message>
        <source>About Numlark</source>
        <translation>Über Numlark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;A calculator for school arithmetic with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Home: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Ein Rechner für das Rechnen mit Brüchen und Teilern in der Schule.&lt;/p&gt;&lt;p&gt;Lizenz: MIT License; der vollständige Text wird mit dem Programm installiert.&lt;/p&gt;&lt;p&gt;Startseite: %2.&lt;/p&gt;&lt;p&gt;Drücke F1 für die Anleitung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the Numlark project&apos;s repository and its issue tracker</source>
        <translation>das Repository des Numlark-Projekts und seine Fehlerliste</translation>
    </message>
    <message>
        <source>whole part of the mixed number</source>
        <translation>ganze Zahl der gemischten Zahl</translation>
    </message>
    <message>
        <source>numerator of the mixed number</source>
        <translation>Zähler der gemischten Zahl</translation>
    </message>
    <message>
        <source>denominator of the mixed number</source>
        <translation>Nenner der gemischten Zahl</translation>
    </message>
    <message>
        <source>numerator of the improper fraction</source>
        <translation>Zähler des unechten Bruchs</translation>
    </message>
    <message>
        <source>denominator of the improper fraction</source>
        <translation>Nenner des unechten Bruchs</translation>
    </message>
    <message>
        <source>numerator of the simplified fraction</source>
        <translation>Zähler des gekürzten Bruchs</translation>
    </message>
    <message>
        <source>denominator of the simplified fraction</source>
        <translation>Nenner des gekürzten Bruchs</translation>
    </message>
    <message>
        <source>decimal value of the simplified fraction</source>
        <translation>Dezimalzahl des gekürzten Bruchs</translation>
    </message>
    <message>
        <source>decimal number to write as a fraction</source>
        <translation>Dezimalzahl, die als Bruch geschrieben wird</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a fraction</source>
        <translation>Zähler der Dezimalzahl als Bruch</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a fraction</source>
        <translation>Nenner der Dezimalzahl als Bruch</translation>
    </message>
    <message>
        <source>whole part of the decimal number as a mixed number</source>
        <translation>ganze Zahl der Dezimalzahl als gemischte Zahl</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a mixed number</source>
        <translation>Zähler der Dezimalzahl als gemischte Zahl</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a mixed number</source>
        <translation>Nenner der Dezimalzahl als gemischte Zahl</translation>
    </message>
    <message>
        <source>number whose factors are listed</source>
        <translation>Zahl, deren Teiler aufgezählt werden</translation>
    </message>
    <message>
        <source>number whose prime factors are listed</source>
        <translation>Zahl, deren Primfaktoren aufgezählt werden</translation>
    </message>
    <message>
        <source>first number of the smallest common denominator</source>
        <translation>erste Zahl des kleinsten gemeinsamen Vielfachen</translation>
    </message>
    <message>
        <source>second number of the smallest common denominator</source>
        <translation>zweite Zahl des kleinsten gemeinsamen Vielfachen</translation>
    </message>
    <message>
        <source>first number of the greatest common divisor</source>
        <translation>erste Zahl des größten gemeinsamen Teilers</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>zweite Zahl des größten gemeinsamen Teilers</translation>
    </message>
    <message>
        <source>whole part of the first operand</source>
        <translation>ganze Zahl der ersten Zahl</translation>
    </message>
    <message>
        <source>numerator of the first operand</source>
        <translation>Zähler der ersten Zahl</translation>
    </message>
    <message>
        <source>denominator of the first operand</source>
        <translation>Nenner der ersten Zahl</translation>
    </message>
    <message>
        <source>whole part of the second operand</source>
        <translation>ganze Zahl der zweiten Zahl</translation>
    </message>
    <message>
        <source>numerator of the second operand</source>
        <translation>Zähler der zweiten Zahl</translation>
    </message>
    <message>
        <source>denominator of the second operand</source>
        <translation>Nenner der zweiten Zahl</translation>
    </message>
    <message>
        <source>numerator of the first operand as a fraction</source>
        <translation>Zähler der ersten Zahl als Bruch</translation>
    </message>
    <message>
        <source>denominator of the first operand as a fraction</source>
        <translation>Nenner der ersten Zahl als Bruch</translation>
    </message>
    <message>
        <source>numerator of the second operand as a fraction</source>
        <translation>Zähler der zweiten Zahl als Bruch</translation>
    </message>
    <message>
        <source>denominator of the second operand as a fraction</source>
        <translation>Nenner der zweiten Zahl als Bruch</translation>
    </message>
    <message>
        <source>numerator of the unreduced result</source>
        <translation>Zähler des ungekürzten Ergebnisses</translation>
    </message>
    <message>
        <source>denominator of the unreduced result</source>
        <translation>Nenner des ungekürzten Ergebnisses</translation>
    </message>
    <message>
        <source>numerator of the reduced result</source>
        <translation>Zähler des gekürzten Ergebnisses</translation>
    </message>
    <message>
        <source>denominator of the reduced result</source>
        <translation>Nenner des gekürzten Ergebnisses</translation>
    </message>
    <message>
        <source>decimal value of the result</source>
        <translation>Ergebnis als Dezimalzahl</translation>
    </message>
    <message>
        <source>list of factors</source>
        <translation>Liste der Teiler</translation>
    </message>
    <message>
        <source>list of prime factors</source>
        <translation>Liste der Primfaktoren</translation>
    </message>
    <message>
        <source>smallest common multiple</source>
        <translation>kleinstes gemeinsames Vielfaches</translation>
    </message>
    <message>
        <source>greatest common divisor</source>
        <translation>größter gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>operator sign</source>
        <translation>Rechenzeichen</translation>
    </message>
    <message>
        <source>convert the mixed number to the improper fraction</source>
        <translation>die gemischte Zahl als unechten Bruch schreiben</translation>
    </message>
    <message>
        <source>simplify the fraction</source>
        <translation>den Bruch kürzen</translation>
    </message>
    <message>
        <source>write the fraction as a decimal number</source>
        <translation>den Bruch als Dezimalzahl schreiben</translation>
    </message>
    <message>
        <source>list the factors</source>
        <translation>die Teiler aufzählen</translation>
    </message>
    <message>
        <source>list the prime factors</source>
        <translation>die Primfaktoren aufzählen</translation>
    </message>
    <message>
        <source>write the decimal number as a fraction</source>
        <translation>die Dezimalzahl als Bruch schreiben</translation>
    </message>
    <message>
        <source>write the fraction as a mixed number</source>
        <translation>den Bruch als gemischte Zahl schreiben</translation>
    </message>
    <message>
        <source>find the smallest common multiple</source>
        <translation>das kleinste gemeinsame Vielfache finden</translation>
    </message>
    <message>
        <source>find the greatest common divisor</source>
        <translation>den größten gemeinsamen Teiler finden</translation>
    </message>
    <message>
        <source>calculate the arithmetic row</source>
        <translation>die Rechnung ausrechnen</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>ist gleich</translation>
    </message>
    <message>
        <source>out</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>das Programm beenden</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>working</source>
        <translation>rechnet</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>wie entworfen (Englisch)</translation>
    </message>
    <message>
        <source>out of date: %1</source>
        <translation>veraltet: %1</translation>
    </message>
    <message>
        <source>The window could not be printed: %1 cannot be opened.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page did not reach %1.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: die Seite ist nicht bei %1 angekommen.</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Numlark</source>
        <translation>&amp;Numlark</translation>
    </message>
    <message>
        <source>&amp;Contact: the issue tracker</source>
        <translation>&amp;Kontakt: die Fehlerliste</translation>
    </message>
    <message>
        <source>&amp;Home page: the project&apos;s repository</source>
        <translation>&amp;Startseite: das Repository des Projekts</translation>
    </message>
    <message>
        <source>&amp;version 7.0</source>
        <translation>&amp;Version 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;Bildschirm drucken</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>Druck&amp;einstellungen</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>This mixed number               =           this untrue fraction   =    this fraction simplified    =              This decimal number </source>
        <translation>Diese gemischte Zahl           =        dieser unechte Bruch =               gekürzt                =               Diese Dezimalzahl</translation>
    </message>
    <message>
        <source>Factors of </source>
        <translation>Teiler von </translation>
    </message>
    <message>
        <source>Prime factors of </source>
        <translation>Primfaktoren von </translation>
    </message>
    <message>
        <source>This decimal number                 =           this fraction              =              this mixed number</source>
        <translation>Diese Dezimalzahl                   =          dieser Bruch             =            diese gemischte Zahl</translation>
    </message>
    <message>
        <source>Smallest common denominator</source>
        <translation>kgV von</translation>
    </message>
    <message>
        <source>Greatest common divider</source>
        <translation>ggT von</translation>
    </message>
    <message>
        <source>en</source>
        <translation>und</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>%1 + ( %2 x %3 )</source>
        <translation>%1 + ( %2 ⋅ %3 )</translation>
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
        <translation>durch 0 kann man nicht teilen</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>gibt es nicht</translation>
    </message>
    <message>
        <source>waiting for whole numbers</source>
        <translation>wartet auf ganze Zahlen</translation>
    </message>
    <message>
        <source>waiting for a number</source>
        <translation>wartet auf eine Zahl</translation>
    </message>
    <message>
        <source>a mixed number is written only for a fraction of plain whole numbers</source>
        <translation>eine gemischte Zahl gibt es nur für einen Bruch aus einfachen ganzen Zahlen</translation>
    </message>
    <message>
        <source>waiting for a whole number</source>
        <translation>wartet auf eine ganze Zahl</translation>
    </message>
    <message>
        <source>waiting for two mixed numbers whose denominators are not 0</source>
        <translation>wartet auf zwei gemischte Zahlen, deren Nenner nicht 0 sind</translation>
    </message>
    <message>
        <source>still being worked out</source>
        <translation>wird noch ausgerechnet</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Diese Rechnung hat kein Ergebnis.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Durch 0 kann man nicht teilen.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Das Ergebnis ist zu groß.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1“ ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for this calculation.</source>
        <translation>„%1“ ist zu groß für diese Rechnung.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too small to write as a fraction.</source>
        <translation>„%1“ ist zu klein, um es als Bruch zu schreiben.</translation>
    </message>
    <message>
        <source>The calculation could not be completed: %1</source>
        <translation>Die Rechnung konnte nicht beendet werden: %1</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>die Rechnung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Numlark user guide</source>
        <translation>Numlark-Anleitung</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>Die Anleitung ist nicht installiert: %1 fehlt.</translation>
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
        <translation>⋅</translation>
    </message>
    <message>
        <source>message of the mixed number row</source>
        <translation>Meldung der Zeile mit der gemischten Zahl</translation>
    </message>
    <message>
        <source>message of the factors</source>
        <translation>Meldung der Teiler</translation>
    </message>
    <message>
        <source>message of the decimal number row</source>
        <translation>Meldung der Zeile mit der Dezimalzahl</translation>
    </message>
    <message>
        <source>message of the common multiple and divisor</source>
        <translation>Meldung von kgV und ggT</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>Meldung der Rechenzeile</translation>
    </message>
    <message>
        <source>&amp;next step</source>
        <translation>&amp;Nächster Schritt</translation>
    </message>
    <message>
        <source>all &amp;steps</source>
        <translation>Alle &amp;Schritte</translation>
    </message>
    <message>
        <source>&amp;working</source>
        <translation>Rechen&amp;weg</translation>
    </message>
    <message>
        <source>working</source>
        <comment>the steps of a calculation</comment>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>every whole number</source>
        <translation>jede ganze Zahl</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;exercises</source>
        <translation>Übu&amp;ngen</translation>
    </message>
    <message>
        <source>&amp;new exercise</source>
        <translation>&amp;Neue Aufgabe</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;open a teacher&apos;s set...</source>
        <translation>&amp;Aufgabenblatt der Lehrkraft öffnen...</translation>
    </message>
    <message>
        <source>level &amp;1: like denominators up to 10</source>
        <translation>Stufe &amp;1: gleiche Nenner bis 10</translation>
    </message>
    <message>
        <source>level &amp;2: unlike denominators up to 12, mixed numbers</source>
        <translation>Stufe &amp;2: verschiedene Nenner bis 12, gemischte Zahlen</translation>
    </message>
    <message>
        <source>level &amp;3: negative and larger numbers</source>
        <translation>Stufe &amp;3: negative und größere Zahlen</translation>
    </message>
    <message>
        <source>level of new exercises</source>
        <translation>Stufe neuer Aufgaben</translation>
    </message>
    <message>
        <source>Open a teacher&apos;s set</source>
        <translation>Aufgabenblatt der Lehrkraft öffnen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>set done: %1 of %2 right at the first try</source>
        <translation>Blatt fertig: %1 von %2 beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>exercise %1 of %2, right at the first try: %3</source>
        <translation>Aufgabe %1 von %2, beim ersten Versuch richtig: %3</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be read: &apos;%2&apos;.</source>
        <translation>Aufgabe %1 ist nicht lesbar: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a whole number.</source>
        <translation>Aufgabe %1: &apos;%2&apos; ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</source>
        <translation>Aufgabe %1: &apos;%2&apos; ist kein Bruch wie 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</source>
        <translation>Aufgabe %1: &apos;%2&apos; ist keine Zahl wie 2, 3/4 oder 2 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</source>
        <translation>Aufgabe %1: &apos;%2&apos; ist keine Dezimalzahl wie 0,35.</translation>
    </message>
    <message>
        <source>Exercise %1 has no answer: &apos;%2&apos;.</source>
        <translation>Aufgabe %1 hat keine Lösung: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The set has no exercises.</source>
        <translation>Das Aufgabenblatt enthält keine Aufgaben.</translation>
    </message>
    <message>
        <source>The set could not be printed: %1 cannot be opened.</source>
        <translation>Das Aufgabenblatt konnte nicht gedruckt werden: %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The set could not be printed: the pages did not reach %1.</source>
        <translation>Das Aufgabenblatt konnte nicht gedruckt werden: Die Seiten sind nicht bei %1 angekommen.</translation>
    </message>
    <message>
        <source>print the set as a &amp;worksheet</source>
        <translation>Aufgabenblatt &amp;drucken</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Answers and working</source>
        <translation>Lösungen mit Rechenweg</translation>
    </message>
    <message>
        <source>Write %1 as an improper fraction.</source>
        <translation>Schreibe %1 als unechten Bruch.</translation>
    </message>
    <message>
        <source>Write %1 in lowest terms.</source>
        <translation>Kürze %1 vollständig.</translation>
    </message>
    <message>
        <source>Write %1 as a decimal number.</source>
        <translation>Schreibe %1 als Dezimalzahl.</translation>
    </message>
    <message>
        <source>Write %1 as a fraction in lowest terms.</source>
        <translation>Schreibe %1 als vollständig gekürzten Bruch.</translation>
    </message>
    <message>
        <source>Write %1 as a mixed number.</source>
        <translation>Schreibe %1 als gemischte Zahl.</translation>
    </message>
    <message>
        <source>List the factors of %1.</source>
        <translation>Gib alle Teiler von %1 an.</translation>
    </message>
    <message>
        <source>Write %1 as a product of prime factors.</source>
        <translation>Zerlege %1 in Primfaktoren.</translation>
    </message>
    <message>
        <source>Find the lowest common multiple of %1 and %2.</source>
        <translation>Bestimme das kleinste gemeinsame Vielfache von %1 und %2.</translation>
    </message>
    <message>
        <source>Find the highest common factor of %1 and %2.</source>
        <translation>Bestimme den größten gemeinsamen Teiler von %1 und %2.</translation>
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
        <translation>%1 ⋅ %2</translation>
    </message>
    <message>
        <source>%1 ÷ %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>&amp;practice</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>The value is right. %1</source>
        <translation>Der Wert stimmt. %1</translation>
    </message>
    <message>
        <source>The value is right, but it is not written in the form asked for.</source>
        <translation>Der Wert stimmt, aber er ist nicht in der verlangten Form geschrieben.</translation>
    </message>
    <message>
        <source>Not right yet. %1</source>
        <translation>Noch nicht richtig. %1</translation>
    </message>
    <message>
        <source>Not right yet: try again, or ask for a hint.</source>
        <translation>Noch nicht richtig: versuche es noch einmal oder hole dir einen Tipp.</translation>
    </message>
    <message>
        <source>Not right yet: look again at the %1.</source>
        <translation>Noch nicht richtig: prüfe noch einmal das Feld „%1“.</translation>
    </message>
    <message>
        <source>Fill in the %1 with a number.</source>
        <translation>Trage eine Zahl in das Feld „%1“ ein.</translation>
    </message>
    <message>
        <source>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</source>
        <translation>Die Zähler und die Nenner wurden einfach addiert oder subtrahiert: bringe zuerst beide Brüche auf einen gemeinsamen Nenner.</translation>
    </message>
    <message>
        <source>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</source>
        <translation>Die Brüche stehen über einem gemeinsamen Nenner, aber ihre Zähler wurden nicht mit derselben Zahl erweitert wie ihre Nenner.</translation>
    </message>
    <message>
        <source>The answer is negative: it needs its minus sign.</source>
        <translation>Das Ergebnis ist negativ: es braucht sein Minuszeichen.</translation>
    </message>
    <message>
        <source>Only the numerators were multiplied: multiply the denominators as well.</source>
        <translation>Nur die Zähler wurden multipliziert: multipliziere auch die Nenner.</translation>
    </message>
    <message>
        <source>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</source>
        <translation>Die ganzen Zahlen und die Brüche wurden getrennt multipliziert: schreibe zuerst jede gemischte Zahl als unechten Bruch.</translation>
    </message>
    <message>
        <source>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</source>
        <translation>Man teilt durch einen Bruch, indem man mit seinem Kehrwert multipliziert: drehe den zweiten Bruch um.</translation>
    </message>
    <message>
        <source>The first fraction was turned upside down: turn the second fraction upside down instead.</source>
        <translation>Der erste Bruch wurde umgedreht: drehe stattdessen den zweiten Bruch um.</translation>
    </message>
    <message>
        <source>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</source>
        <translation>Die ganze Zahl wurde zum Zähler addiert: multipliziere zuerst die ganze Zahl mit dem Nenner und addiere dann den Zähler.</translation>
    </message>
    <message>
        <source>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</source>
        <translation>Die ganze Zahl wurde mit dem Zähler multipliziert: multipliziere die ganze Zahl mit dem Nenner und addiere dann den Zähler.</translation>
    </message>
    <message>
        <source>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</source>
        <translation>Nur ein Teil des Bruchs wurde geteilt: teile Zähler und Nenner durch dieselbe Zahl.</translation>
    </message>
    <message>
        <source>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</source>
        <translation>Der Bruch ist noch nicht vollständig gekürzt: teile Zähler und Nenner durch ihren größten gemeinsamen Teiler.</translation>
    </message>
    <message>
        <source>The place value is out by a power of ten: count the digits after the decimal point.</source>
        <translation>Der Stellenwert ist um eine Zehnerpotenz verschoben: zähle die Ziffern nach dem Komma.</translation>
    </message>
    <message>
        <source>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</source>
        <translation>Die Ziffern nach dem Komma wurden als Nenner genommen: sie sind Zehntel, Hundertstel oder Tausendstel.</translation>
    </message>
    <message>
        <source>The product of the numbers is a common multiple, but not the lowest one.</source>
        <translation>Das Produkt der Zahlen ist ein gemeinsames Vielfaches, aber nicht das kleinste.</translation>
    </message>
    <message>
        <source>That is the highest common factor: the lowest common multiple is asked for.</source>
        <translation>Das ist der größte gemeinsame Teiler: gefragt ist das kleinste gemeinsame Vielfache.</translation>
    </message>
    <message>
        <source>That is the lowest common multiple: the highest common factor is asked for.</source>
        <translation>Das ist das kleinste gemeinsame Vielfache: gefragt ist der größte gemeinsame Teiler.</translation>
    </message>
    <message>
        <source>That is a common factor, but not the highest one.</source>
        <translation>Das ist ein gemeinsamer Teiler, aber nicht der größte.</translation>
    </message>
    <message>
        <source>%1 is a factor too, and it is missing from the list.</source>
        <translation>%1 ist auch ein Teiler und fehlt in der Liste.</translation>
    </message>
    <message>
        <source>%1 is not a factor: it does not divide the number exactly.</source>
        <translation>%1 ist kein Teiler: die Zahl lässt sich dadurch nicht ohne Rest teilen.</translation>
    </message>
    <message>
        <source>%1 is not a prime number: it can be divided further.</source>
        <translation>%1 ist keine Primzahl: sie lässt sich weiter zerlegen.</translation>
    </message>
    <message>
        <source>These primes multiplied together do not make the number: check how many times each one divides it.</source>
        <translation>Diese Primzahlen ergeben multipliziert nicht die Zahl: prüfe, wie oft jede darin aufgeht.</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>erste Zahl</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>zweite Zahl</translation>
    </message>
    <message>
        <source>first number as a fraction</source>
        <translation>erste Zahl als Bruch</translation>
    </message>
    <message>
        <source>second number as a fraction</source>
        <translation>zweite Zahl als Bruch</translation>
    </message>
    <message>
        <source>unreduced result</source>
        <translation>ungekürztes Ergebnis</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>decimal number as a fraction</source>
        <translation>Dezimalzahl als Bruch</translation>
    </message>
    <message>
        <source>decimal number as a mixed number</source>
        <translation>Dezimalzahl als gemischte Zahl</translation>
    </message>
    <message>
        <source>mixed number</source>
        <translation>gemischte Zahl</translation>
    </message>
    <message>
        <source>improper fraction</source>
        <translation>unechter Bruch</translation>
    </message>
    <message>
        <source>simplified fraction</source>
        <translation>gekürzter Bruch</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 half</source>
        <translation>%1 Halbes</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 Halbe</translation>
    </message>
    <message>
        <source>%1 third</source>
        <translation>%1 Drittel</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 Drittel</translation>
    </message>
    <message>
        <source>%1 quarter</source>
        <translation>%1 Viertel</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 Viertel</translation>
    </message>
    <message>
        <source>%1 fifth</source>
        <translation>%1 Fünftel</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 Fünftel</translation>
    </message>
    <message>
        <source>%1 sixth</source>
        <translation>%1 Sechstel</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 Sechstel</translation>
    </message>
    <message>
        <source>%1 seventh</source>
        <translation>%1 Siebtel</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 Siebtel</translation>
    </message>
    <message>
        <source>%1 eighth</source>
        <translation>%1 Achtel</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 Achtel</translation>
    </message>
    <message>
        <source>%1 ninth</source>
        <translation>%1 Neuntel</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 Neuntel</translation>
    </message>
    <message>
        <source>%1 tenth</source>
        <translation>%1 Zehntel</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 Zehntel</translation>
    </message>
    <message>
        <source>%1 eleventh</source>
        <translation>%1 Elftel</translation>
    </message>
    <message>
        <source>%1 elevenths</source>
        <translation>%1 Elftel</translation>
    </message>
    <message>
        <source>%1 twelfth</source>
        <translation>%1 Zwölftel</translation>
    </message>
    <message>
        <source>%1 twelfths</source>
        <translation>%1 Zwölftel</translation>
    </message>
    <message>
        <source>times</source>
        <comment>a sign of the working, said</comment>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <comment>a sign of the working, said</comment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>a sign of the working, said</comment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <comment>a sign of the working, said</comment>
        <translation>minus</translation>
    </message>
    <message>
        <source>equals</source>
        <comment>a sign of the working, said</comment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>is about</source>
        <comment>a sign of the working, said</comment>
        <translation>ungefähr gleich</translation>
    </message>
    <message>
        <source>over</source>
        <comment>a sign of the working, said</comment>
        <translation>durch</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>%1 to the power %2</source>
        <translation>%1 hoch %2</translation>
    </message>
    <message>
        <source>mixed number row</source>
        <translation>Zeile mit der gemischten Zahl</translation>
    </message>
    <message>
        <source>factors and prime factors</source>
        <translation>Teiler und Primfaktoren</translation>
    </message>
    <message>
        <source>decimal number row</source>
        <translation>Zeile mit der Dezimalzahl</translation>
    </message>
    <message>
        <source>common multiple and divisor</source>
        <translation>kgV und ggT</translation>
    </message>
    <message>
        <source>arithmetic row</source>
        <translation>Rechenzeile</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</source>
        <translation>Ganze Zahl mal Nenner, plus Zähler: %1 ⋅ %2 + %3 = %4, also %5 = %6.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</source>
        <translation>%1 : %2 = %3 Rest %4, also %5 = %6.</translation>
    </message>
    <message>
        <source>The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</source>
        <translation>Die ganze Zahl behält ihr Vorzeichen: %1 = (%2 ⋅ %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</source>
        <translation>Das Minuszeichen vor der ganzen Zahl macht die gesamte gemischte Zahl negativ: %1 = -(%2 ⋅ %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.</source>
        <translation>%1 = %2: Ein Bruch trägt sein Vorzeichen im Zähler, also wechseln Zähler und Nenner ihr Vorzeichen.</translation>
    </message>
    <message>
        <source>%1 lies between -1 and 1, so its whole part is 0.</source>
        <translation>%1 liegt zwischen -1 und 1, also ist die ganze Zahl der gemischten Zahl 0.</translation>
    </message>
    <message>
        <source>The greatest common divisor of %1 and %2 is %3.</source>
        <translation>Der größte gemeinsame Teiler (ggT) von %1 und %2 ist %3.</translation>
    </message>
    <message>
        <source>%1 = %3: top and bottom were divided by %2.</source>
        <translation>%1 = %3: Zähler und Nenner wurden durch %2 geteilt.</translation>
    </message>
    <message>
        <source>%1 is already in lowest terms.</source>
        <translation>%1 ist schon vollständig gekürzt.</translation>
    </message>
    <message>
        <source>As a decimal: %1 ÷ %2 = %3.</source>
        <translation>Als Dezimalzahl: %1 : %2 = %3.</translation>
    </message>
    <message>
        <source>The number is written in exponent notation: %1 × 10 to the power %2, which is %3.</source>
        <translation>Die Zahl ist mit einer Zehnerpotenz geschrieben: %1 ⋅ 10 hoch %2, das ist %3.</translation>
    </message>
    <message>
        <source>By place value, %1 = %2.</source>
        <translation>Nach dem Stellenwert der Ziffern ist %1 = %2.</translation>
    </message>
    <message>
        <source>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</source>
        <translation>Die Zahl hat mehr Ziffern, als der Rechner sich merkt, deshalb rechnet er mit der nächsten Zahl, die er speichern kann: %1.</translation>
    </message>
    <message>
        <source>The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.</source>
        <translation>Der Rechner speichert %1 als Binärzahl, die ganz nah daran liegt; die kleinste ganze Zahl, mit der man sie multiplizieren muss, damit eine ganze Zahl herauskommt, ist %2, und das ergibt %3.</translation>
    </message>
    <message>
        <source>%1 is a whole number, so as a fraction it is %1/1.</source>
        <translation>%1 ist eine ganze Zahl, als Bruch also %1/1.</translation>
    </message>
    <message>
        <source>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</source>
        <translation>Probiert man 1, 2, 3 und so weiter als Teiler von %1 aus, so ergibt jeder gefundene Teiler ein Paar: %2.</translation>
    </message>
    <message>
        <source>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</source>
        <translation>Die Suche hört vor %1 auf, weil %1 ⋅ %1 größer als %2 ist: Ein größerer Teiler bildet ein Paar mit einem kleineren, der schon gefunden ist.</translation>
    </message>
    <message>
        <source>So the factors of %1 are %2.</source>
        <translation>Die Teiler von %1 sind also %2.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so every whole number is a factor of 0.</source>
        <translation>0 ist ein Vielfaches jeder ganzen Zahl, also ist jede ganze Zahl ein Teiler von 0.</translation>
    </message>
    <message>
        <source>%1 is a prime number: its only factors are 1 and %1.</source>
        <translation>%1 ist eine Primzahl: Sie hat nur die Teiler 1 und %1.</translation>
    </message>
    <message>
        <source>Divide by the smallest prime that divides the number, again and again, until 1 is left.</source>
        <translation>Teile immer wieder durch die kleinste Primzahl, durch die die Zahl teilbar ist, bis 1 übrig bleibt.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3.</source>
        <translation>%1 : %2 = %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.</source>
        <translation>%1 ist zu groß für eine Zerlegung von Hand; hier sind die Primzahlen, die der Rechner gefunden hat, jede mit der Division, die zeigt, dass sie die Zahl teilt.</translation>
    </message>
    <message>
        <source>%2 divides %1: %1 ÷ %2 = %3.</source>
        <translation>%1 ist durch %2 teilbar: %1 : %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 = %2.</source>
        <translation>Also ist %1 = %2.</translation>
    </message>
    <message>
        <source>Written with powers: %1 = %2.</source>
        <translation>In Potenzschreibweise: %1 = %2.</translation>
    </message>
    <message>
        <source>1 has no prime factors.</source>
        <translation>1 hat keine Primfaktoren.</translation>
    </message>
    <message>
        <source>0 has no prime factors: every whole number divides 0, so no product of primes makes it.</source>
        <translation>0 hat keine Primfaktoren: 0 ist ein Vielfaches jeder ganzen Zahl, also ergibt kein Produkt aus Primzahlen 0.</translation>
    </message>
    <message>
        <source>Multiples of %1: %2.</source>
        <translation>Vielfache von %1: %2.</translation>
    </message>
    <message>
        <source>The first multiple in both lists is %1.</source>
        <translation>Das erste Vielfache, das in beiden Listen steht, ist %1.</translation>
    </message>
    <message>
        <source>In prime factors, %1 = %2.</source>
        <translation>In Primfaktoren zerlegt: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1 = %2.</source>
        <translation>Jede Primzahl mit ihrer höchsten Potenz: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1, which is %2 written with 15 significant digits.</source>
        <translation>Jede Primzahl mit ihrer höchsten Potenz: %1, mit 15 gültigen Ziffern geschrieben %2.</translation>
    </message>
    <message>
        <source>The window writes %1 with 15 significant digits: %2.</source>
        <translation>Das Fenster schreibt %1 mit 15 gültigen Ziffern: %2.</translation>
    </message>
    <message>
        <source>The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.</source>
        <translation>Das einzige Vielfache von 0 ist 0, also ist das kleinste gemeinsame Vielfache (kgV) von %1 und %2 gleich %3.</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 + %4</source>
        <translation>%1 = %2 ⋅ %3 + %4</translation>
    </message>
    <message>
        <source>The last remainder that is not 0 is %1: it is the greatest common divisor.</source>
        <translation>Der letzte Rest, der nicht 0 ist, ist %1: Das ist der größte gemeinsame Teiler (ggT).</translation>
    </message>
    <message>
        <source>Each prime the two have in common, at its lowest power: %1 = %2.</source>
        <translation>Jede Primzahl, die beide Zahlen gemeinsam haben, mit ihrer niedrigsten Potenz: %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 have no prime factor in common, so their greatest common divisor is %3.</source>
        <translation>%1 und %2 haben keinen gemeinsamen Primfaktor, also ist ihr größter gemeinsamer Teiler (ggT) %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.</source>
        <translation>0 ist ein Vielfaches jeder ganzen Zahl, also ist der größte gemeinsame Teiler (ggT) von %1 und %2 gleich %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.</source>
        <translation>0 ist ein Vielfaches jeder ganzen Zahl, also haben 0 und 0 keinen größten gemeinsamen Teiler (ggT): Jede Zahl außer 0 ist ein Teiler von beiden.</translation>
    </message>
    <message>
        <source>The common denominator is the lowest common multiple of %1 and %2, which is %3.</source>
        <translation>Der Hauptnenner ist das kleinste gemeinsame Vielfache (kgV) von %1 und %2, also %3.</translation>
    </message>
    <message>
        <source>%1 = %2: top and bottom were multiplied by %3.</source>
        <translation>%1 = %2: Zähler und Nenner wurden mit %3 multipliziert.</translation>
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
        <translation>Zähler mal Zähler und Nenner mal Nenner: %1 ⋅ %2 = %3.</translation>
    </message>
    <message>
        <source>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</source>
        <translation>Durch einen Bruch teilt man, indem man mit seinem Kehrwert multipliziert: %1 : %2 = %1 ⋅ %3.</translation>
    </message>
    <message>
        <source>Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.</source>
        <translation>Nicht jede Eingabe ist eine ganze Zahl, deshalb rechnet das Fenster mit Dezimalzahlen: Es sucht den Hauptnenner und die Zahl, mit der gekürzt wird, und rundet auf 15 gültige Ziffern.</translation>
    </message>
    <message>
        <source>Dividing by 0 is refused: no number times 0 gives anything but 0.</source>
        <translation>Durch 0 kann man nicht teilen: Jede Zahl mal 0 ergibt 0.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for a whole number.</source>
        <translation>Noch kein Rechenweg: Der Abschnitt wartet auf eine ganze Zahl.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for its inputs.</source>
        <translation>Noch kein Rechenweg: Der Abschnitt wartet auf seine Eingaben.</translation>
    </message>
    <message>
        <source>There is no working: the calculation failed.</source>
        <translation>Kein Rechenweg: Die Rechnung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There is no working: the numbers are too large to work with exactly.</source>
        <translation>Kein Rechenweg: Die Zahlen sind zu groß, um genau damit zu rechnen.</translation>
    </message>
    <message>
        <source>As a decimal, rounded: %1 ÷ %2 ≈ %3.</source>
        <translation>Als Dezimalzahl, gerundet: %1 : %2 ≈ %3.</translation>
    </message>
    <message>
        <source>By listing multiples:</source>
        <translation>Mit Vielfachenmengen:</translation>
    </message>
    <message>
        <source>By listing factors:</source>
        <translation>Mit Teilermengen:</translation>
    </message>
    <message>
        <source>By prime factors:</source>
        <translation>Mit Primfaktoren:</translation>
    </message>
    <message>
        <source>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</source>
        <translation>Ein anderer Weg, schneller bei großen Zahlen: der euklidische Algorithmus, Division mit Rest, bis der Rest 0 ist.</translation>
    </message>
    <message>
        <source>Factors of %1: %2.</source>
        <translation>Teiler von %1: %2.</translation>
    </message>
    <message>
        <source>The largest number in both lists is %1.</source>
        <translation>Die größte Zahl in beiden Mengen ist %1.</translation>
    </message>
    <message>
        <source>×</source>
        <comment>the sign between the numbers of a product</comment>
        <translation>⋅</translation>
    </message>
</context>
</TS>
