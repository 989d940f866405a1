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
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Ein Rechner für das Rechnen mit Brüchen und Teilern in der Schule.&lt;/p&gt;&lt;p&gt;Lizenz: MIT License; der vollständige Text wird mit dem Programm installiert.&lt;/p&gt;&lt;p&gt;Zuhause: %2.&lt;/p&gt;&lt;p&gt;Drücke F1 für die Anleitung.&lt;/p&gt;</translation>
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
        <source>out of date: </source>
        <translation>veraltet: </translation>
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
        <source>nee jy mag nie</source>
        <translation>durch 0 kann man nicht teilen</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>alles außer 0</translation>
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
        <source>The calculation could not be completed: </source>
        <translation>Die Rechnung konnte nicht beendet werden: </translation>
    </message>
    <message>
        <source>the calculation failed: </source>
        <translation>die Rechnung ist fehlgeschlagen: </translation>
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
        <translation>·</translation>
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
</context>
</TS>
