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
        <source>out of date: %1</source>
        <translation>verouderd: %1</translation>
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
        <translation>&amp;Over</translation>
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
        <translation>&amp;Versie 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;Scherm afdrukken</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>Afdruk&amp;opties</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;Afdrukken</translation>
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
        <translation>gedeeld door</translation>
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
        <translation>je kunt niet delen door 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>bestaat niet</translation>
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
        <source>The calculation could not be completed: %1</source>
        <translation>De berekening kon niet worden voltooid: %1</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>de berekening is mislukt: %1</translation>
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
    <message>
        <source>&amp;next step</source>
        <translation>Vol&amp;gende stap</translation>
    </message>
    <message>
        <source>all &amp;steps</source>
        <translation>Alle s&amp;tappen</translation>
    </message>
    <message>
        <source>&amp;working</source>
        <translation>&amp;Uitwerking</translation>
    </message>
    <message>
        <source>working</source>
        <comment>the steps of a calculation</comment>
        <translation>Uitwerking</translation>
    </message>
    <message>
        <source>every whole number</source>
        <translation>elk heel getal</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>&amp;exercises</source>
        <translation>Oe&amp;feningen</translation>
    </message>
    <message>
        <source>&amp;new exercise</source>
        <translation>&amp;Nieuwe oefening</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>&amp;open a teacher&apos;s set...</source>
        <translation>&amp;Open een reeks van de leraar...</translation>
    </message>
    <message>
        <source>level &amp;1: like denominators up to 10</source>
        <translation>Niveau &amp;1: gelijke noemers tot 10</translation>
    </message>
    <message>
        <source>level &amp;2: unlike denominators up to 12, mixed numbers</source>
        <translation>Niveau &amp;2: ongelijke noemers tot 12, gemengde getallen</translation>
    </message>
    <message>
        <source>level &amp;3: negative and larger numbers</source>
        <translation>Niveau &amp;3: negatieve en grotere getallen</translation>
    </message>
    <message>
        <source>level of new exercises</source>
        <translation>niveau van nieuwe oefeningen</translation>
    </message>
    <message>
        <source>Open a teacher&apos;s set</source>
        <translation>Een reeks van de leraar openen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Het bestand &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>set done: %1 of %2 right at the first try</source>
        <translation>reeks klaar: %1 van %2 in één keer goed</translation>
    </message>
    <message>
        <source>exercise %1 of %2, right at the first try: %3</source>
        <translation>oefening %1 van %2, in één keer goed: %3</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be read: &apos;%2&apos;.</source>
        <translation>Oefening %1 is niet te lezen: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a whole number.</source>
        <translation>Oefening %1: &apos;%2&apos; is geen geheel getal.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</source>
        <translation>Oefening %1: &apos;%2&apos; is geen breuk zoals 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</source>
        <translation>Oefening %1: &apos;%2&apos; is geen getal zoals 2, 3/4 of 2 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</source>
        <translation>Oefening %1: &apos;%2&apos; is geen kommagetal zoals 0,35.</translation>
    </message>
    <message>
        <source>Exercise %1 has no answer: &apos;%2&apos;.</source>
        <translation>Oefening %1 heeft geen antwoord: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The set has no exercises.</source>
        <translation>De reeks bevat geen oefeningen.</translation>
    </message>
    <message>
        <source>The set could not be printed: %1 cannot be opened.</source>
        <translation>De reeks kon niet worden afgedrukt: %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The set could not be printed: the pages did not reach %1.</source>
        <translation>De reeks kon niet worden afgedrukt: de pagina&apos;s hebben %1 niet bereikt.</translation>
    </message>
    <message>
        <source>print the set as a &amp;worksheet</source>
        <translation>De reeks als &amp;werkblad afdrukken</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Answers and working</source>
        <translation>Antwoorden en uitwerking</translation>
    </message>
    <message>
        <source>Write %1 as an improper fraction.</source>
        <translation>Schrijf %1 als een onechte breuk.</translation>
    </message>
    <message>
        <source>Write %1 in lowest terms.</source>
        <translation>Vereenvoudig %1 zo ver mogelijk.</translation>
    </message>
    <message>
        <source>Write %1 as a decimal number.</source>
        <translation>Schrijf %1 als een kommagetal.</translation>
    </message>
    <message>
        <source>Write %1 as a fraction in lowest terms.</source>
        <translation>Schrijf %1 als een breuk, zo ver mogelijk vereenvoudigd.</translation>
    </message>
    <message>
        <source>Write %1 as a mixed number.</source>
        <translation>Schrijf %1 als een gemengd getal.</translation>
    </message>
    <message>
        <source>List the factors of %1.</source>
        <translation>Noem alle delers van %1.</translation>
    </message>
    <message>
        <source>Write %1 as a product of prime factors.</source>
        <translation>Ontbind %1 in priemfactoren.</translation>
    </message>
    <message>
        <source>Find the lowest common multiple of %1 and %2.</source>
        <translation>Bepaal het kleinste gemene veelvoud van %1 en %2.</translation>
    </message>
    <message>
        <source>Find the highest common factor of %1 and %2.</source>
        <translation>Bepaal de grootste gemene deler van %1 en %2.</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>&amp;practice</source>
        <translation>&amp;Oefenen</translation>
    </message>
    <message>
        <source>&amp;hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>The value is right. %1</source>
        <translation>De waarde klopt. %1</translation>
    </message>
    <message>
        <source>The value is right, but it is not written in the form asked for.</source>
        <translation>De waarde klopt, maar ze is niet in de gevraagde vorm geschreven.</translation>
    </message>
    <message>
        <source>Not right yet. %1</source>
        <translation>Nog niet goed. %1</translation>
    </message>
    <message>
        <source>Not right yet: try again, or ask for a hint.</source>
        <translation>Nog niet goed: probeer het opnieuw, of vraag een hint.</translation>
    </message>
    <message>
        <source>Not right yet: look again at the %1.</source>
        <translation>Nog niet goed: kijk nog eens naar de %1.</translation>
    </message>
    <message>
        <source>Fill in the %1 with a number.</source>
        <translation>Vul een getal in voor de %1.</translation>
    </message>
    <message>
        <source>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</source>
        <translation>De tellers en de noemers zijn gewoon bij elkaar opgeteld of van elkaar afgetrokken: breng eerst beide breuken op een gemeenschappelijke noemer.</translation>
    </message>
    <message>
        <source>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</source>
        <translation>De breuken staan op een gemeenschappelijke noemer, maar hun tellers zijn niet met hetzelfde getal vermenigvuldigd als hun noemers.</translation>
    </message>
    <message>
        <source>The answer is negative: it needs its minus sign.</source>
        <translation>Het antwoord is negatief: het heeft een minteken nodig.</translation>
    </message>
    <message>
        <source>Only the numerators were multiplied: multiply the denominators as well.</source>
        <translation>Alleen de tellers zijn vermenigvuldigd: vermenigvuldig ook de noemers.</translation>
    </message>
    <message>
        <source>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</source>
        <translation>De gehelen en de breuken zijn apart vermenigvuldigd: schrijf eerst elk gemengd getal als een onechte breuk.</translation>
    </message>
    <message>
        <source>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</source>
        <translation>Delen door een breuk is vermenigvuldigen met het omgekeerde: draai de tweede breuk om.</translation>
    </message>
    <message>
        <source>The first fraction was turned upside down: turn the second fraction upside down instead.</source>
        <translation>De eerste breuk is omgedraaid: draai in plaats daarvan de tweede breuk om.</translation>
    </message>
    <message>
        <source>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</source>
        <translation>Het gehele getal is bij de teller opgeteld: vermenigvuldig eerst het gehele getal met de noemer en tel dan de teller erbij op.</translation>
    </message>
    <message>
        <source>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</source>
        <translation>Het gehele getal is met de teller vermenigvuldigd: vermenigvuldig het gehele getal met de noemer en tel dan de teller erbij op.</translation>
    </message>
    <message>
        <source>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</source>
        <translation>Maar één deel van de breuk is gedeeld: deel de teller en de noemer door hetzelfde getal.</translation>
    </message>
    <message>
        <source>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</source>
        <translation>Hij is nog niet zo ver mogelijk vereenvoudigd: deel de teller en de noemer door hun grootste gemeenschappelijke deler.</translation>
    </message>
    <message>
        <source>The place value is out by a power of ten: count the digits after the decimal point.</source>
        <translation>De plaatswaarde is een macht van tien te groot of te klein: tel de cijfers na de komma.</translation>
    </message>
    <message>
        <source>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</source>
        <translation>De cijfers na de komma zijn als noemer gebruikt: het zijn tienden, honderdsten of duizendsten.</translation>
    </message>
    <message>
        <source>The product of the numbers is a common multiple, but not the lowest one.</source>
        <translation>Het product van de getallen is een gemeenschappelijk veelvoud, maar niet het kleinste.</translation>
    </message>
    <message>
        <source>That is the highest common factor: the lowest common multiple is asked for.</source>
        <translation>Dat is de grootste gemeenschappelijke deler: gevraagd is het kleinste gemeenschappelijke veelvoud.</translation>
    </message>
    <message>
        <source>That is the lowest common multiple: the highest common factor is asked for.</source>
        <translation>Dat is het kleinste gemeenschappelijke veelvoud: gevraagd is de grootste gemeenschappelijke deler.</translation>
    </message>
    <message>
        <source>That is a common factor, but not the highest one.</source>
        <translation>Dat is een gemeenschappelijke deler, maar niet de grootste.</translation>
    </message>
    <message>
        <source>%1 is a factor too, and it is missing from the list.</source>
        <translation>%1 is ook een deler, en die ontbreekt in de lijst.</translation>
    </message>
    <message>
        <source>%1 is not a factor: it does not divide the number exactly.</source>
        <translation>%1 is geen deler: het getal is er niet precies door deelbaar.</translation>
    </message>
    <message>
        <source>%1 is not a prime number: it can be divided further.</source>
        <translation>%1 is geen priemgetal: het kan nog verder ontbonden worden.</translation>
    </message>
    <message>
        <source>These primes multiplied together do not make the number: check how many times each one divides it.</source>
        <translation>Deze priemgetallen vermenigvuldigd geven het getal niet: kijk hoe vaak elk ervan erin past.</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>eerste getal</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>tweede getal</translation>
    </message>
    <message>
        <source>first number as a fraction</source>
        <translation>eerste getal als breuk</translation>
    </message>
    <message>
        <source>second number as a fraction</source>
        <translation>tweede getal als breuk</translation>
    </message>
    <message>
        <source>unreduced result</source>
        <translation>niet vereenvoudigde uitkomst</translation>
    </message>
    <message>
        <source>result</source>
        <translation>uitkomst</translation>
    </message>
    <message>
        <source>decimal number as a fraction</source>
        <translation>decimaal getal als breuk</translation>
    </message>
    <message>
        <source>decimal number as a mixed number</source>
        <translation>decimaal getal als gemengd getal</translation>
    </message>
    <message>
        <source>mixed number</source>
        <translation>gemengd getal</translation>
    </message>
    <message>
        <source>improper fraction</source>
        <translation>onechte breuk</translation>
    </message>
    <message>
        <source>simplified fraction</source>
        <translation>vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>min %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 gedeeld door %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1 half</source>
        <translation>%1 half</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 halven</translation>
    </message>
    <message>
        <source>%1 third</source>
        <translation>%1 derde</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 derde</translation>
    </message>
    <message>
        <source>%1 quarter</source>
        <translation>%1 kwart</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 kwart</translation>
    </message>
    <message>
        <source>%1 fifth</source>
        <translation>%1 vijfde</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 vijfde</translation>
    </message>
    <message>
        <source>%1 sixth</source>
        <translation>%1 zesde</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 zesde</translation>
    </message>
    <message>
        <source>%1 seventh</source>
        <translation>%1 zevende</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 zevende</translation>
    </message>
    <message>
        <source>%1 eighth</source>
        <translation>%1 achtste</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 achtste</translation>
    </message>
    <message>
        <source>%1 ninth</source>
        <translation>%1 negende</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 negende</translation>
    </message>
    <message>
        <source>%1 tenth</source>
        <translation>%1 tiende</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 tiende</translation>
    </message>
    <message>
        <source>%1 eleventh</source>
        <translation>%1 elfde</translation>
    </message>
    <message>
        <source>%1 elevenths</source>
        <translation>%1 elfde</translation>
    </message>
    <message>
        <source>%1 twelfth</source>
        <translation>%1 twaalfde</translation>
    </message>
    <message>
        <source>%1 twelfths</source>
        <translation>%1 twaalfde</translation>
    </message>
    <message>
        <source>times</source>
        <comment>a sign of the working, said</comment>
        <translation>keer</translation>
    </message>
    <message>
        <source>divided by</source>
        <comment>a sign of the working, said</comment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>a sign of the working, said</comment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <comment>a sign of the working, said</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>equals</source>
        <comment>a sign of the working, said</comment>
        <translation>is</translation>
    </message>
    <message>
        <source>is about</source>
        <comment>a sign of the working, said</comment>
        <translation>is ongeveer</translation>
    </message>
    <message>
        <source>over</source>
        <comment>a sign of the working, said</comment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>haakje openen</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>haakje sluiten</translation>
    </message>
    <message>
        <source>%1 to the power %2</source>
        <translation>%1 tot de macht %2</translation>
    </message>
    <message>
        <source>mixed number row</source>
        <translation>rij van het gemengde getal</translation>
    </message>
    <message>
        <source>factors and prime factors</source>
        <translation>delers en priemfactoren</translation>
    </message>
    <message>
        <source>decimal number row</source>
        <translation>rij van het decimale getal</translation>
    </message>
    <message>
        <source>common multiple and divisor</source>
        <translation>kgv en ggd</translation>
    </message>
    <message>
        <source>arithmetic row</source>
        <translation>rekenrij</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</source>
        <translation>Heel getal keer noemer, plus teller: %1 × %2 + %3 = %4, dus %5 = %6.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</source>
        <translation>%1 : %2 = %3 rest %4, dus %5 = %6.</translation>
    </message>
    <message>
        <source>The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</source>
        <translation>Het hele getal houdt zijn teken: %1 = (%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</source>
        <translation>Het minteken voor het hele getal maakt het gemengde getal als geheel negatief: %1 = -(%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.</source>
        <translation>%1 = %2: een breuk heeft zijn teken in de teller, dus veranderen teller en noemer allebei van teken.</translation>
    </message>
    <message>
        <source>%1 lies between -1 and 1, so its whole part is 0.</source>
        <translation>%1 ligt tussen -1 en 1, dus is het hele getal van het gemengde getal 0.</translation>
    </message>
    <message>
        <source>The greatest common divisor of %1 and %2 is %3.</source>
        <translation>De grootste gemene deler (ggd) van %1 en %2 is %3.</translation>
    </message>
    <message>
        <source>%1 = %3: top and bottom were divided by %2.</source>
        <translation>%1 = %3: teller en noemer zijn allebei gedeeld door %2.</translation>
    </message>
    <message>
        <source>%1 is already in lowest terms.</source>
        <translation>%1 kan niet verder vereenvoudigd worden.</translation>
    </message>
    <message>
        <source>As a decimal: %1 ÷ %2 = %3.</source>
        <translation>Als decimaal getal: %1 : %2 = %3.</translation>
    </message>
    <message>
        <source>The number is written in exponent notation: %1 × 10 to the power %2, which is %3.</source>
        <translation>Het getal is geschreven met een macht van 10: %1 × 10 tot de macht %2, dat is %3.</translation>
    </message>
    <message>
        <source>By place value, %1 = %2.</source>
        <translation>Volgens de plaatswaarde van de cijfers is %1 = %2.</translation>
    </message>
    <message>
        <source>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</source>
        <translation>Het getal heeft meer cijfers dan de rekenmachine onthoudt, dus wordt er gerekend met het dichtstbijzijnde getal dat de rekenmachine kan bewaren: %1.</translation>
    </message>
    <message>
        <source>The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.</source>
        <translation>De rekenmachine bewaart %1 als een binair getal dat er heel dicht bij ligt; het kleinste hele getal waarmee je het moet vermenigvuldigen om een heel getal te krijgen, is %2, en dat geeft %3.</translation>
    </message>
    <message>
        <source>%1 is a whole number, so as a fraction it is %1/1.</source>
        <translation>%1 is een heel getal, dus als breuk is het %1/1.</translation>
    </message>
    <message>
        <source>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</source>
        <translation>Probeer 1, 2, 3 enzovoort als deler van %1; elke deler die je vindt, geeft een paar: %2.</translation>
    </message>
    <message>
        <source>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</source>
        <translation>Het zoeken stopt voor %1, omdat %1 × %1 groter is dan %2: een grotere deler vormt een paar met een kleinere die al gevonden is.</translation>
    </message>
    <message>
        <source>So the factors of %1 are %2.</source>
        <translation>De delers van %1 zijn dus %2.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so every whole number is a factor of 0.</source>
        <translation>0 is een veelvoud van elk heel getal, dus is elk heel getal een deler van 0.</translation>
    </message>
    <message>
        <source>%1 is a prime number: its only factors are 1 and %1.</source>
        <translation>%1 is een priemgetal: de enige delers zijn 1 en %1.</translation>
    </message>
    <message>
        <source>Divide by the smallest prime that divides the number, again and again, until 1 is left.</source>
        <translation>Deel steeds opnieuw door het kleinste priemgetal waardoor het getal deelbaar is, tot er 1 overblijft.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3.</source>
        <translation>%1 : %2 = %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.</source>
        <translation>%1 is te groot om met de hand te ontbinden; dit zijn de priemgetallen die de rekenmachine heeft gevonden, elk met de deling die laat zien dat het getal erdoor deelbaar is.</translation>
    </message>
    <message>
        <source>%2 divides %1: %1 ÷ %2 = %3.</source>
        <translation>%1 is deelbaar door %2: %1 : %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 = %2.</source>
        <translation>Dus %1 = %2.</translation>
    </message>
    <message>
        <source>Written with powers: %1 = %2.</source>
        <translation>Met machten geschreven: %1 = %2.</translation>
    </message>
    <message>
        <source>1 has no prime factors.</source>
        <translation>1 heeft geen priemfactoren.</translation>
    </message>
    <message>
        <source>0 has no prime factors: every whole number divides 0, so no product of primes makes it.</source>
        <translation>0 heeft geen priemfactoren: 0 is een veelvoud van elk heel getal, dus is geen enkel product van priemgetallen gelijk aan 0.</translation>
    </message>
    <message>
        <source>Multiples of %1: %2.</source>
        <translation>Veelvouden van %1: %2.</translation>
    </message>
    <message>
        <source>The first multiple in both lists is %1.</source>
        <translation>Het eerste veelvoud dat in beide lijsten staat, is %1.</translation>
    </message>
    <message>
        <source>In prime factors, %1 = %2.</source>
        <translation>In priemfactoren: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1 = %2.</source>
        <translation>Elk priemgetal met zijn hoogste macht: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1, which is %2 written with 15 significant digits.</source>
        <translation>Elk priemgetal met zijn hoogste macht: %1, dat is %2 geschreven met 15 significante cijfers.</translation>
    </message>
    <message>
        <source>The window writes %1 with 15 significant digits: %2.</source>
        <translation>Het venster schrijft %1 met 15 significante cijfers: %2.</translation>
    </message>
    <message>
        <source>The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.</source>
        <translation>Het enige veelvoud van 0 is 0, dus is het kleinste gemene veelvoud (kgv) van %1 en %2 gelijk aan %3.</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 + %4</source>
        <translation>%1 = %2 × %3 + %4</translation>
    </message>
    <message>
        <source>The last remainder that is not 0 is %1: it is the greatest common divisor.</source>
        <translation>De laatste rest die niet 0 is, is %1: dat is de grootste gemene deler (ggd).</translation>
    </message>
    <message>
        <source>Each prime the two have in common, at its lowest power: %1 = %2.</source>
        <translation>Elk priemgetal dat beide getallen gemeen hebben, met zijn laagste macht: %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 have no prime factor in common, so their greatest common divisor is %3.</source>
        <translation>%1 en %2 hebben geen priemfactor gemeen, dus is hun grootste gemene deler (ggd) %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.</source>
        <translation>0 is een veelvoud van elk heel getal, dus is de grootste gemene deler (ggd) van %1 en %2 gelijk aan %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.</source>
        <translation>0 is een veelvoud van elk heel getal, dus hebben 0 en 0 geen grootste gemene deler (ggd): elk getal behalve 0 is een deler van allebei.</translation>
    </message>
    <message>
        <source>The common denominator is the lowest common multiple of %1 and %2, which is %3.</source>
        <translation>De gemeenschappelijke noemer is het kleinste gemene veelvoud (kgv) van %1 en %2, en dat is %3.</translation>
    </message>
    <message>
        <source>%1 = %2: top and bottom were multiplied by %3.</source>
        <translation>%1 = %2: teller en noemer zijn allebei met %3 vermenigvuldigd.</translation>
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
        <translation>Teller keer teller en noemer keer noemer: %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</source>
        <translation>Delen door een breuk is vermenigvuldigen met het omgekeerde: %1 : %2 = %1 × %3.</translation>
    </message>
    <message>
        <source>Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.</source>
        <translation>Niet elke invoer is een heel getal, dus rekent het venster met decimale getallen: het zoekt de gemeenschappelijke noemer en het getal om mee te vereenvoudigen, en rondt af op 15 significante cijfers.</translation>
    </message>
    <message>
        <source>Dividing by 0 is refused: no number times 0 gives anything but 0.</source>
        <translation>Je kunt niet delen door 0: elk getal keer 0 is 0.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for a whole number.</source>
        <translation>Er is nog geen uitwerking: dit onderdeel wacht op een heel getal.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for its inputs.</source>
        <translation>Er is nog geen uitwerking: dit onderdeel wacht op zijn getallen.</translation>
    </message>
    <message>
        <source>There is no working: the calculation failed.</source>
        <translation>Er is geen uitwerking: de berekening is mislukt.</translation>
    </message>
    <message>
        <source>There is no working: the numbers are too large to work with exactly.</source>
        <translation>Er is geen uitwerking: de getallen zijn te groot om er precies mee te rekenen.</translation>
    </message>
    <message>
        <source>As a decimal, rounded: %1 ÷ %2 ≈ %3.</source>
        <translation>Als decimaal getal, afgerond: %1 : %2 ≈ %3.</translation>
    </message>
    <message>
        <source>By listing multiples:</source>
        <translation>Met rijen veelvouden:</translation>
    </message>
    <message>
        <source>By listing factors:</source>
        <translation>Met rijen delers:</translation>
    </message>
    <message>
        <source>By prime factors:</source>
        <translation>Met priemfactoren:</translation>
    </message>
    <message>
        <source>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</source>
        <translation>Een andere manier, sneller bij grote getallen: het algoritme van Euclides, delen met rest tot de rest 0 is.</translation>
    </message>
    <message>
        <source>Factors of %1: %2.</source>
        <translation>Delers van %1: %2.</translation>
    </message>
    <message>
        <source>The largest number in both lists is %1.</source>
        <translation>Het grootste getal in beide rijen is %1.</translation>
    </message>
    <message>
        <source>×</source>
        <comment>the sign between the numbers of a product</comment>
        <translation>×</translation>
    </message>
</context>
</TS>
