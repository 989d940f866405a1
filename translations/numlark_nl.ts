<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Numlark</name>
    <message>
        <source>About Numlark</source>
        <translation>Over Numlark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;A calculator for school arithmetic with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Home: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;versie %1&lt;/p&gt;&lt;p&gt;Een rekenmachine voor het rekenen op school met breuken en delers.&lt;/p&gt;&lt;p&gt;Licentie: MIT License; de volledige tekst wordt met het programma geïnstalleerd.&lt;/p&gt;&lt;p&gt;Website: %2.&lt;/p&gt;&lt;p&gt;Druk op F1 voor de handleiding.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the Numlark project&apos;s repository and its issue tracker</source>
        <translation>de opslagplaats van het Numlark-project en de lijst met meldingen</translation>
    </message>
    <message>
        <source>whole part of the mixed number</source>
        <translation>heel getal van het gemengde getal</translation>
    </message>
    <message>
        <source>numerator of the mixed number</source>
        <translation>teller van het gemengde getal</translation>
    </message>
    <message>
        <source>denominator of the mixed number</source>
        <translation>noemer van het gemengde getal</translation>
    </message>
    <message>
        <source>numerator of the improper fraction</source>
        <translation>teller van de onechte breuk</translation>
    </message>
    <message>
        <source>denominator of the improper fraction</source>
        <translation>noemer van de onechte breuk</translation>
    </message>
    <message>
        <source>numerator of the simplified fraction</source>
        <translation>teller van de vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>denominator of the simplified fraction</source>
        <translation>noemer van de vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>decimal value of the simplified fraction</source>
        <translation>decimale waarde van de vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>decimal number to write as a fraction</source>
        <translation>decimaal getal om als breuk te schrijven</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a fraction</source>
        <translation>teller van het decimale getal als breuk</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a fraction</source>
        <translation>noemer van het decimale getal als breuk</translation>
    </message>
    <message>
        <source>whole part of the decimal number as a mixed number</source>
        <translation>heel getal van het decimale getal als gemengd getal</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a mixed number</source>
        <translation>teller van het decimale getal als gemengd getal</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a mixed number</source>
        <translation>noemer van het decimale getal als gemengd getal</translation>
    </message>
    <message>
        <source>number whose factors are listed</source>
        <translation>getal waarvan de delers worden opgesomd</translation>
    </message>
    <message>
        <source>number whose prime factors are listed</source>
        <translation>getal waarvan de priemfactoren worden opgesomd</translation>
    </message>
    <message>
        <source>first number of the smallest common denominator</source>
        <translation>eerste getal van het kleinste gemene veelvoud (kgv)</translation>
    </message>
    <message>
        <source>second number of the smallest common denominator</source>
        <translation>tweede getal van het kleinste gemene veelvoud (kgv)</translation>
    </message>
    <message>
        <source>first number of the greatest common divisor</source>
        <translation>eerste getal van de grootste gemene deler (ggd)</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>tweede getal van de grootste gemene deler (ggd)</translation>
    </message>
    <message>
        <source>whole part of the first operand</source>
        <translation>heel getal van het eerste getal</translation>
    </message>
    <message>
        <source>numerator of the first operand</source>
        <translation>teller van het eerste getal</translation>
    </message>
    <message>
        <source>denominator of the first operand</source>
        <translation>noemer van het eerste getal</translation>
    </message>
    <message>
        <source>whole part of the second operand</source>
        <translation>heel getal van het tweede getal</translation>
    </message>
    <message>
        <source>numerator of the second operand</source>
        <translation>teller van het tweede getal</translation>
    </message>
    <message>
        <source>denominator of the second operand</source>
        <translation>noemer van het tweede getal</translation>
    </message>
    <message>
        <source>numerator of the first operand as a fraction</source>
        <translation>teller van het eerste getal als breuk</translation>
    </message>
    <message>
        <source>denominator of the first operand as a fraction</source>
        <translation>noemer van het eerste getal als breuk</translation>
    </message>
    <message>
        <source>numerator of the second operand as a fraction</source>
        <translation>teller van het tweede getal als breuk</translation>
    </message>
    <message>
        <source>denominator of the second operand as a fraction</source>
        <translation>noemer van het tweede getal als breuk</translation>
    </message>
    <message>
        <source>numerator of the unreduced result</source>
        <translation>teller van de niet vereenvoudigde uitkomst</translation>
    </message>
    <message>
        <source>denominator of the unreduced result</source>
        <translation>noemer van de niet vereenvoudigde uitkomst</translation>
    </message>
    <message>
        <source>numerator of the reduced result</source>
        <translation>teller van de vereenvoudigde uitkomst</translation>
    </message>
    <message>
        <source>denominator of the reduced result</source>
        <translation>noemer van de vereenvoudigde uitkomst</translation>
    </message>
    <message>
        <source>decimal value of the result</source>
        <translation>decimale waarde van de uitkomst</translation>
    </message>
    <message>
        <source>list of factors</source>
        <translation>lijst van delers</translation>
    </message>
    <message>
        <source>list of prime factors</source>
        <translation>lijst van priemfactoren</translation>
    </message>
    <message>
        <source>smallest common multiple</source>
        <translation>kleinste gemene veelvoud (kgv)</translation>
    </message>
    <message>
        <source>greatest common divisor</source>
        <translation>grootste gemene deler (ggd)</translation>
    </message>
    <message>
        <source>operator sign</source>
        <translation>bewerkingsteken</translation>
    </message>
    <message>
        <source>convert the mixed number to the improper fraction</source>
        <translation>het gemengde getal als onechte breuk schrijven</translation>
    </message>
    <message>
        <source>simplify the fraction</source>
        <translation>de breuk vereenvoudigen</translation>
    </message>
    <message>
        <source>write the fraction as a decimal number</source>
        <translation>de breuk als decimaal getal schrijven</translation>
    </message>
    <message>
        <source>list the factors</source>
        <translation>de delers opsommen</translation>
    </message>
    <message>
        <source>list the prime factors</source>
        <translation>de priemfactoren opsommen</translation>
    </message>
    <message>
        <source>write the decimal number as a fraction</source>
        <translation>het decimale getal als breuk schrijven</translation>
    </message>
    <message>
        <source>write the fraction as a mixed number</source>
        <translation>de breuk als gemengd getal schrijven</translation>
    </message>
    <message>
        <source>find the smallest common multiple</source>
        <translation>het kleinste gemene veelvoud zoeken</translation>
    </message>
    <message>
        <source>find the greatest common divisor</source>
        <translation>de grootste gemene deler zoeken</translation>
    </message>
    <message>
        <source>calculate the arithmetic row</source>
        <translation>de som uitrekenen</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>is gelijk aan</translation>
    </message>
    <message>
        <source>out</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>het programma afsluiten</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>bewerking</translation>
    </message>
    <message>
        <source>working</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>zoals ontworpen (Engels)</translation>
    </message>
    <message>
        <source>out of date: </source>
        <translation>verouderd: </translation>
    </message>
    <message>
        <source>The window could not be printed: %1 cannot be opened.</source>
        <translation>Het venster kon niet worden afgedrukt: %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page did not reach %1.</source>
        <translation>Het venster kon niet worden afgedrukt: de pagina is niet bij %1 aangekomen.</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>&amp;over</translation>
    </message>
    <message>
        <source>&amp;Numlark</source>
        <translation>&amp;Numlark</translation>
    </message>
    <message>
        <source>&amp;Contact: the issue tracker</source>
        <translation>&amp;Contact: de lijst met meldingen</translation>
    </message>
    <message>
        <source>&amp;Home page: the project&apos;s repository</source>
        <translation>&amp;Website: de opslagplaats van het project</translation>
    </message>
    <message>
        <source>&amp;version 7.0</source>
        <translation>&amp;versie 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;handleiding</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;taal</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;scherm afdrukken</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>afdruk&amp;opties</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;afdrukken</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>This mixed number               =           this untrue fraction   =    this fraction simplified    =              This decimal number </source>
        <translation>Dit gemengde getal              =          deze onechte breuk  =         vereenvoudigd          =                Dit decimale getal</translation>
    </message>
    <message>
        <source>Factors of </source>
        <translation>Delers van </translation>
    </message>
    <message>
        <source>Prime factors of </source>
        <translation>Priemfactoren </translation>
    </message>
    <message>
        <source>This decimal number                 =           this fraction              =              this mixed number</source>
        <translation>Dit decimale getal                    =           deze breuk              =              dit gemengde getal</translation>
    </message>
    <message>
        <source>Smallest common denominator</source>
        <translation>kgv van</translation>
    </message>
    <message>
        <source>Greatest common divider</source>
        <translation>ggd van</translation>
    </message>
    <message>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <source>action</source>
        <translation>bewerking</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>min</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>gedeeld</translation>
    </message>
    <message>
        <source>nee jy mag nie</source>
        <translation>je kunt niet delen door 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>alles behalve 0</translation>
    </message>
    <message>
        <source>waiting for whole numbers</source>
        <translation>wacht op hele getallen</translation>
    </message>
    <message>
        <source>waiting for a number</source>
        <translation>wacht op een getal</translation>
    </message>
    <message>
        <source>a mixed number is written only for a fraction of plain whole numbers</source>
        <translation>een gemengd getal wordt alleen geschreven voor een breuk van gewone hele getallen</translation>
    </message>
    <message>
        <source>waiting for a whole number</source>
        <translation>wacht op een heel getal</translation>
    </message>
    <message>
        <source>waiting for two mixed numbers whose denominators are not 0</source>
        <translation>wacht op twee gemengde getallen waarvan de noemers niet 0 zijn</translation>
    </message>
    <message>
        <source>still being worked out</source>
        <translation>wordt nog uitgerekend</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Deze berekening heeft geen uitkomst.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Je kunt niet delen door 0.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>De uitkomst is te groot.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; is geen heel getal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; is geen decimaal getal.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for this calculation.</source>
        <translation>&apos;%1&apos; is te groot voor deze berekening.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too small to write as a fraction.</source>
        <translation>&apos;%1&apos; is te klein om als breuk te schrijven.</translation>
    </message>
    <message>
        <source>The calculation could not be completed: </source>
        <translation>De berekening kon niet worden voltooid: </translation>
    </message>
    <message>
        <source>the calculation failed: </source>
        <translation>de berekening is mislukt: </translation>
    </message>
    <message>
        <source>Numlark user guide</source>
        <translation>Numlark-handleiding</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>De handleiding is niet geïnstalleerd: %1 ontbreekt.</translation>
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
        <translation>melding bij de rij van het gemengde getal</translation>
    </message>
    <message>
        <source>message of the factors</source>
        <translation>melding bij de delers</translation>
    </message>
    <message>
        <source>message of the decimal number row</source>
        <translation>melding bij de rij van het decimale getal</translation>
    </message>
    <message>
        <source>message of the common multiple and divisor</source>
        <translation>melding bij kgv en ggd</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>melding bij de rekenrij</translation>
    </message>
</context>
</TS>
