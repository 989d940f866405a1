<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name>Numlark</name>
    <message>
        <source>About Numlark</source>
        <translation>Oor Numlark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;A calculator for school arithmetic with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Home: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;weergawe %1&lt;/p&gt;&lt;p&gt;&apos;n Sakrekenaar vir skoolrekenkunde met breuke en faktore.&lt;/p&gt;&lt;p&gt;Lisensie: MIT License; die volle teks word saam met die program geïnstalleer.&lt;/p&gt;&lt;p&gt;Webwerf: %2.&lt;/p&gt;&lt;p&gt;Druk F1 vir die gebruikersgids.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the Numlark project&apos;s repository and its issue tracker</source>
        <translation>die Numlark-projek se bewaarplek en sy foutelys</translation>
    </message>
    <message>
        <source>whole part of the mixed number</source>
        <translation>heelgetal van die gemengde getal</translation>
    </message>
    <message>
        <source>numerator of the mixed number</source>
        <translation>teller van die gemengde getal</translation>
    </message>
    <message>
        <source>denominator of the mixed number</source>
        <translation>noemer van die gemengde getal</translation>
    </message>
    <message>
        <source>numerator of the improper fraction</source>
        <translation>teller van die onegte breuk</translation>
    </message>
    <message>
        <source>denominator of the improper fraction</source>
        <translation>noemer van die onegte breuk</translation>
    </message>
    <message>
        <source>numerator of the simplified fraction</source>
        <translation>teller van die vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>denominator of the simplified fraction</source>
        <translation>noemer van die vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>decimal value of the simplified fraction</source>
        <translation>desimale waarde van die vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>decimal number to write as a fraction</source>
        <translation>desimale getal om as &apos;n breuk te skryf</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a fraction</source>
        <translation>teller van die desimale getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a fraction</source>
        <translation>noemer van die desimale getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>whole part of the decimal number as a mixed number</source>
        <translation>heelgetal van die desimale getal as &apos;n gemengde getal</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a mixed number</source>
        <translation>teller van die desimale getal as &apos;n gemengde getal</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a mixed number</source>
        <translation>noemer van die desimale getal as &apos;n gemengde getal</translation>
    </message>
    <message>
        <source>number whose factors are listed</source>
        <translation>getal waarvan die faktore gelys word</translation>
    </message>
    <message>
        <source>number whose prime factors are listed</source>
        <translation>getal waarvan die priemfaktore gelys word</translation>
    </message>
    <message>
        <source>first number of the smallest common denominator</source>
        <translation>eerste getal van die kleinste gemene veelvoud (KGV)</translation>
    </message>
    <message>
        <source>second number of the smallest common denominator</source>
        <translation>tweede getal van die kleinste gemene veelvoud (KGV)</translation>
    </message>
    <message>
        <source>first number of the greatest common divisor</source>
        <translation>eerste getal van die grootste gemene faktor (GGF)</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>tweede getal van die grootste gemene faktor (GGF)</translation>
    </message>
    <message>
        <source>whole part of the first operand</source>
        <translation>heelgetal van die eerste getal</translation>
    </message>
    <message>
        <source>numerator of the first operand</source>
        <translation>teller van die eerste getal</translation>
    </message>
    <message>
        <source>denominator of the first operand</source>
        <translation>noemer van die eerste getal</translation>
    </message>
    <message>
        <source>whole part of the second operand</source>
        <translation>heelgetal van die tweede getal</translation>
    </message>
    <message>
        <source>numerator of the second operand</source>
        <translation>teller van die tweede getal</translation>
    </message>
    <message>
        <source>denominator of the second operand</source>
        <translation>noemer van die tweede getal</translation>
    </message>
    <message>
        <source>numerator of the first operand as a fraction</source>
        <translation>teller van die eerste getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>denominator of the first operand as a fraction</source>
        <translation>noemer van die eerste getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>numerator of the second operand as a fraction</source>
        <translation>teller van die tweede getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>denominator of the second operand as a fraction</source>
        <translation>noemer van die tweede getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>numerator of the unreduced result</source>
        <translation>teller van die onvereenvoudigde antwoord</translation>
    </message>
    <message>
        <source>denominator of the unreduced result</source>
        <translation>noemer van die onvereenvoudigde antwoord</translation>
    </message>
    <message>
        <source>numerator of the reduced result</source>
        <translation>teller van die vereenvoudigde antwoord</translation>
    </message>
    <message>
        <source>denominator of the reduced result</source>
        <translation>noemer van die vereenvoudigde antwoord</translation>
    </message>
    <message>
        <source>decimal value of the result</source>
        <translation>desimale waarde van die antwoord</translation>
    </message>
    <message>
        <source>list of factors</source>
        <translation>lys van faktore</translation>
    </message>
    <message>
        <source>list of prime factors</source>
        <translation>lys van priemfaktore</translation>
    </message>
    <message>
        <source>smallest common multiple</source>
        <translation>kleinste gemene veelvoud (KGV)</translation>
    </message>
    <message>
        <source>greatest common divisor</source>
        <translation>grootste gemene faktor (GGF)</translation>
    </message>
    <message>
        <source>operator sign</source>
        <translation>bewerkingsteken</translation>
    </message>
    <message>
        <source>convert the mixed number to the improper fraction</source>
        <translation>skryf die gemengde getal as &apos;n onegte breuk</translation>
    </message>
    <message>
        <source>simplify the fraction</source>
        <translation>vereenvoudig die breuk</translation>
    </message>
    <message>
        <source>write the fraction as a decimal number</source>
        <translation>skryf die breuk as &apos;n desimale getal</translation>
    </message>
    <message>
        <source>list the factors</source>
        <translation>lys die faktore</translation>
    </message>
    <message>
        <source>list the prime factors</source>
        <translation>lys die priemfaktore</translation>
    </message>
    <message>
        <source>write the decimal number as a fraction</source>
        <translation>skryf die desimale getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>write the fraction as a mixed number</source>
        <translation>skryf die breuk as &apos;n gemengde getal</translation>
    </message>
    <message>
        <source>find the smallest common multiple</source>
        <translation>vind die kleinste gemene veelvoud</translation>
    </message>
    <message>
        <source>find the greatest common divisor</source>
        <translation>vind die grootste gemene faktor</translation>
    </message>
    <message>
        <source>calculate the arithmetic row</source>
        <translation>bereken die som</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>is gelyk aan</translation>
    </message>
    <message>
        <source>out</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>maak die program toe</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>bewerking</translation>
    </message>
    <message>
        <source>working</source>
        <translation>besig</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>soos ontwerp (Engels)</translation>
    </message>
    <message>
        <source>out of date: %1</source>
        <translation>verouderd: %1</translation>
    </message>
    <message>
        <source>The window could not be printed: %1 cannot be opened.</source>
        <translation>Die venster kon nie gedruk word nie: %1 kan nie oopgemaak word nie.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page did not reach %1.</source>
        <translation>Die venster kon nie gedruk word nie: die bladsy het nie %1 bereik nie.</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>&amp;Oor</translation>
    </message>
    <message>
        <source>&amp;Numlark</source>
        <translation>&amp;Numlark</translation>
    </message>
    <message>
        <source>&amp;Contact: the issue tracker</source>
        <translation>&amp;Kontak: die foutelys</translation>
    </message>
    <message>
        <source>&amp;Home page: the project&apos;s repository</source>
        <translation>&amp;Webwerf: die projek se bewaarplek</translation>
    </message>
    <message>
        <source>&amp;version 7.0</source>
        <translation>W&amp;eergawe 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;Gebruikersgids</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>T&amp;aal</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;Druk skerm</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>Druk&amp;opsies</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;Druk</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Verlaat</translation>
    </message>
    <message>
        <source>This mixed number               =           this untrue fraction   =    this fraction simplified    =              This decimal number </source>
        <translation>Hierdie gemengde getal       =         hierdie onegte breuk  =          vereenvoudig           =            Hierdie desimale getal</translation>
    </message>
    <message>
        <source>Factors of </source>
        <translation>Faktore van </translation>
    </message>
    <message>
        <source>Prime factors of </source>
        <translation>Priemfaktore van </translation>
    </message>
    <message>
        <source>This decimal number                 =           this fraction              =              this mixed number</source>
        <translation>Hierdie desimale getal               =         hierdie breuk             =          hierdie gemengde getal</translation>
    </message>
    <message>
        <source>Smallest common denominator</source>
        <translation>KGV van</translation>
    </message>
    <message>
        <source>Greatest common divider</source>
        <translation>GGF van</translation>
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
        <translation>minus</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>maal</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>gedeel deur</translation>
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
        <translation>jy kan nie deur 0 deel nie</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>bestaan nie</translation>
    </message>
    <message>
        <source>waiting for whole numbers</source>
        <translation>wag vir heelgetalle</translation>
    </message>
    <message>
        <source>waiting for a number</source>
        <translation>wag vir &apos;n getal</translation>
    </message>
    <message>
        <source>a mixed number is written only for a fraction of plain whole numbers</source>
        <translation>&apos;n gemengde getal word net geskryf vir &apos;n breuk van gewone heelgetalle</translation>
    </message>
    <message>
        <source>waiting for a whole number</source>
        <translation>wag vir &apos;n heelgetal</translation>
    </message>
    <message>
        <source>waiting for two mixed numbers whose denominators are not 0</source>
        <translation>wag vir twee gemengde getalle waarvan die noemers nie 0 is nie</translation>
    </message>
    <message>
        <source>still being worked out</source>
        <translation>word nog uitgewerk</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Hierdie berekening het geen antwoord nie.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>Jy kan nie deur 0 deel nie.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Die antwoord is te groot.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; is nie &apos;n heelgetal nie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; is nie &apos;n getal nie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for this calculation.</source>
        <translation>&apos;%1&apos; is te groot vir hierdie berekening.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too small to write as a fraction.</source>
        <translation>&apos;%1&apos; is te klein om as &apos;n breuk te skryf.</translation>
    </message>
    <message>
        <source>The calculation could not be completed: %1</source>
        <translation>Die berekening kon nie voltooi word nie: %1</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>die berekening het misluk: %1</translation>
    </message>
    <message>
        <source>Numlark user guide</source>
        <translation>Numlark-gebruikersgids</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>Die gebruikersgids is nie geïnstalleer nie: %1 ontbreek.</translation>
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
        <translation>boodskap van die ry van die gemengde getal</translation>
    </message>
    <message>
        <source>message of the factors</source>
        <translation>boodskap van die faktore</translation>
    </message>
    <message>
        <source>message of the decimal number row</source>
        <translation>boodskap van die ry van die desimale getal</translation>
    </message>
    <message>
        <source>message of the common multiple and divisor</source>
        <translation>boodskap van KGV en GGF</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>boodskap van die berekeningsry</translation>
    </message>
    <message>
        <source>&amp;next step</source>
        <translation>Volgende &amp;stap</translation>
    </message>
    <message>
        <source>all &amp;steps</source>
        <translation>Al&amp;le stappe</translation>
    </message>
    <message>
        <source>&amp;working</source>
        <translation>&amp;Bewerkings</translation>
    </message>
    <message>
        <source>working</source>
        <comment>the steps of a calculation</comment>
        <translation>Bewerkings</translation>
    </message>
    <message>
        <source>every whole number</source>
        <translation>elke heelgetal</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>&amp;exercises</source>
        <translation>Oe&amp;feninge</translation>
    </message>
    <message>
        <source>&amp;new exercise</source>
        <translation>&amp;Nuwe oefening</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Vlak</translation>
    </message>
    <message>
        <source>&amp;open a teacher&apos;s set...</source>
        <translation>&amp;Maak &apos;n onderwyser se stel oop...</translation>
    </message>
    <message>
        <source>level &amp;1: like denominators up to 10</source>
        <translation>Vlak &amp;1: gelyke noemers tot 10</translation>
    </message>
    <message>
        <source>level &amp;2: unlike denominators up to 12, mixed numbers</source>
        <translation>Vlak &amp;2: ongelyke noemers tot 12, gemengde getalle</translation>
    </message>
    <message>
        <source>level &amp;3: negative and larger numbers</source>
        <translation>Vlak &amp;3: negatiewe en groter getalle</translation>
    </message>
    <message>
        <source>level of new exercises</source>
        <translation>vlak van nuwe oefeninge</translation>
    </message>
    <message>
        <source>Open a teacher&apos;s set</source>
        <translation>Maak &apos;n onderwyser se stel oop</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekslêers (*.txt);;Alle lêers (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Die lêer &apos;%1&apos; kan nie gelees word nie.</translation>
    </message>
    <message>
        <source>set done: %1 of %2 right at the first try</source>
        <translation>stel klaar: %1 van %2 reg met die eerste probeerslag</translation>
    </message>
    <message>
        <source>exercise %1 of %2, right at the first try: %3</source>
        <translation>oefening %1 van %2, reg met die eerste probeerslag: %3</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be read: &apos;%2&apos;.</source>
        <translation>Oefening %1 kan nie gelees word nie: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a whole number.</source>
        <translation>Oefening %1: &apos;%2&apos; is nie &apos;n heelgetal nie.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</source>
        <translation>Oefening %1: &apos;%2&apos; is nie &apos;n breuk soos 3/4 nie.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</source>
        <translation>Oefening %1: &apos;%2&apos; is nie &apos;n getal soos 2, 3/4 of 2 3/4 nie.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</source>
        <translation>Oefening %1: &apos;%2&apos; is nie &apos;n desimale getal soos 0,35 nie.</translation>
    </message>
    <message>
        <source>Exercise %1 has no answer: &apos;%2&apos;.</source>
        <translation>Oefening %1 het geen antwoord nie: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The set has no exercises.</source>
        <translation>Die stel het geen oefeninge nie.</translation>
    </message>
    <message>
        <source>The set could not be printed: %1 cannot be opened.</source>
        <translation>Die stel kon nie gedruk word nie: %1 kan nie oopgemaak word nie.</translation>
    </message>
    <message>
        <source>The set could not be printed: the pages did not reach %1.</source>
        <translation>Die stel kon nie gedruk word nie: die bladsye het %1 nie bereik nie.</translation>
    </message>
    <message>
        <source>print the set as a &amp;worksheet</source>
        <translation>Druk die stel as &apos;n &amp;werkkaart</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeninge</translation>
    </message>
    <message>
        <source>Answers and working</source>
        <translation>Antwoorde en bewerkings</translation>
    </message>
    <message>
        <source>Write %1 as an improper fraction.</source>
        <translation>Skryf %1 as &apos;n onegte breuk.</translation>
    </message>
    <message>
        <source>Write %1 in lowest terms.</source>
        <translation>Skryf %1 in die eenvoudigste vorm.</translation>
    </message>
    <message>
        <source>Write %1 as a decimal number.</source>
        <translation>Skryf %1 as &apos;n desimale getal.</translation>
    </message>
    <message>
        <source>Write %1 as a fraction in lowest terms.</source>
        <translation>Skryf %1 as &apos;n breuk in die eenvoudigste vorm.</translation>
    </message>
    <message>
        <source>Write %1 as a mixed number.</source>
        <translation>Skryf %1 as &apos;n gemengde getal.</translation>
    </message>
    <message>
        <source>List the factors of %1.</source>
        <translation>Lys die faktore van %1.</translation>
    </message>
    <message>
        <source>Write %1 as a product of prime factors.</source>
        <translation>Skryf %1 as &apos;n produk van priemfaktore.</translation>
    </message>
    <message>
        <source>Find the lowest common multiple of %1 and %2.</source>
        <translation>Vind die kleinste gemene veelvoud van %1 en %2.</translation>
    </message>
    <message>
        <source>Find the highest common factor of %1 and %2.</source>
        <translation>Vind die grootste gemene faktor van %1 en %2.</translation>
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
        <translation>&amp;Oefen</translation>
    </message>
    <message>
        <source>&amp;hint</source>
        <translation>&amp;Wenk</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Reg!</translation>
    </message>
    <message>
        <source>The value is right. %1</source>
        <translation>Die waarde is reg. %1</translation>
    </message>
    <message>
        <source>The value is right, but it is not written in the form asked for.</source>
        <translation>Die waarde is reg, maar dit is nie in die gevraagde vorm geskryf nie.</translation>
    </message>
    <message>
        <source>Not right yet. %1</source>
        <translation>Nog nie reg nie. %1</translation>
    </message>
    <message>
        <source>Not right yet: try again, or ask for a hint.</source>
        <translation>Nog nie reg nie: probeer weer, of vra &apos;n wenk.</translation>
    </message>
    <message>
        <source>Not right yet: look again at the %1.</source>
        <translation>Nog nie reg nie: kyk weer na die %1.</translation>
    </message>
    <message>
        <source>Fill in the %1 with a number.</source>
        <translation>Vul &apos;n getal in vir die %1.</translation>
    </message>
    <message>
        <source>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</source>
        <translation>Die tellers en die noemers is reguit bymekaargetel of afgetrek: bring eers albei breuke na &apos;n gemeenskaplike noemer.</translation>
    </message>
    <message>
        <source>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</source>
        <translation>Die breuke is oor &apos;n gemeenskaplike noemer geskryf, maar hul tellers is nie met dieselfde getal as hul noemers vermenigvuldig nie.</translation>
    </message>
    <message>
        <source>The answer is negative: it needs its minus sign.</source>
        <translation>Die antwoord is negatief: dit het sy minusteken nodig.</translation>
    </message>
    <message>
        <source>Only the numerators were multiplied: multiply the denominators as well.</source>
        <translation>Net die tellers is vermenigvuldig: vermenigvuldig die noemers ook.</translation>
    </message>
    <message>
        <source>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</source>
        <translation>Die heelgetaldele en die breuke is apart vermenigvuldig: skryf eers elke gemengde getal as &apos;n onegte breuk.</translation>
    </message>
    <message>
        <source>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</source>
        <translation>Om deur &apos;n breuk te deel, vermenigvuldig met sy omgekeerde: draai die tweede breuk om.</translation>
    </message>
    <message>
        <source>The first fraction was turned upside down: turn the second fraction upside down instead.</source>
        <translation>Die eerste breuk is omgedraai: draai eerder die tweede breuk om.</translation>
    </message>
    <message>
        <source>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</source>
        <translation>Die heelgetal is by die teller getel: vermenigvuldig eers die heelgetal met die noemer en tel dan die teller by.</translation>
    </message>
    <message>
        <source>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</source>
        <translation>Die heelgetal is met die teller vermenigvuldig: vermenigvuldig die heelgetal met die noemer en tel dan die teller by.</translation>
    </message>
    <message>
        <source>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</source>
        <translation>Net een deel van die breuk is gedeel: deel die teller en die noemer deur dieselfde getal.</translation>
    </message>
    <message>
        <source>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</source>
        <translation>Dit is nog nie in sy eenvoudigste vorm nie: deel die teller en die noemer deur hul grootste gemene faktor.</translation>
    </message>
    <message>
        <source>The place value is out by a power of ten: count the digits after the decimal point.</source>
        <translation>Die plekwaarde is &apos;n mag van tien te groot of te klein: tel die syfers na die desimale komma.</translation>
    </message>
    <message>
        <source>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</source>
        <translation>Die syfers na die desimale komma is as noemer gebruik: hulle is tiendes, honderdstes of duisendstes.</translation>
    </message>
    <message>
        <source>The product of the numbers is a common multiple, but not the lowest one.</source>
        <translation>Die produk van die getalle is &apos;n gemene veelvoud, maar nie die kleinste nie.</translation>
    </message>
    <message>
        <source>That is the highest common factor: the lowest common multiple is asked for.</source>
        <translation>Dit is die grootste gemene faktor: die kleinste gemene veelvoud word gevra.</translation>
    </message>
    <message>
        <source>That is the lowest common multiple: the highest common factor is asked for.</source>
        <translation>Dit is die kleinste gemene veelvoud: die grootste gemene faktor word gevra.</translation>
    </message>
    <message>
        <source>That is a common factor, but not the highest one.</source>
        <translation>Dit is &apos;n gemene faktor, maar nie die grootste nie.</translation>
    </message>
    <message>
        <source>%1 is a factor too, and it is missing from the list.</source>
        <translation>%1 is ook &apos;n faktor, en dit ontbreek in die lys.</translation>
    </message>
    <message>
        <source>%1 is not a factor: it does not divide the number exactly.</source>
        <translation>%1 is nie &apos;n faktor nie: dit deel nie presies in die getal nie.</translation>
    </message>
    <message>
        <source>%1 is not a prime number: it can be divided further.</source>
        <translation>%1 is nie &apos;n priemgetal nie: dit kan verder gedeel word.</translation>
    </message>
    <message>
        <source>These primes multiplied together do not make the number: check how many times each one divides it.</source>
        <translation>Hierdie priemgetalle maal mekaar gee nie die getal nie: kyk hoeveel keer elkeen daarin deel.</translation>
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
        <translation>eerste getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>second number as a fraction</source>
        <translation>tweede getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>unreduced result</source>
        <translation>onvereenvoudigde antwoord</translation>
    </message>
    <message>
        <source>result</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>decimal number as a fraction</source>
        <translation>desimale getal as &apos;n breuk</translation>
    </message>
    <message>
        <source>decimal number as a mixed number</source>
        <translation>desimale getal as &apos;n gemengde getal</translation>
    </message>
    <message>
        <source>mixed number</source>
        <translation>gemengde getal</translation>
    </message>
    <message>
        <source>improper fraction</source>
        <translation>onegte breuk</translation>
    </message>
    <message>
        <source>simplified fraction</source>
        <translation>vereenvoudigde breuk</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 oor %2</translation>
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
        <translation>%1 halwes</translation>
    </message>
    <message>
        <source>%1 third</source>
        <translation>%1 derde</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 derdes</translation>
    </message>
    <message>
        <source>%1 quarter</source>
        <translation>%1 kwart</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 kwarte</translation>
    </message>
    <message>
        <source>%1 fifth</source>
        <translation>%1 vyfde</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 vyfdes</translation>
    </message>
    <message>
        <source>%1 sixth</source>
        <translation>%1 sesde</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sesdes</translation>
    </message>
    <message>
        <source>%1 seventh</source>
        <translation>%1 sewende</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 sewendes</translation>
    </message>
    <message>
        <source>%1 eighth</source>
        <translation>%1 agtste</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 agtstes</translation>
    </message>
    <message>
        <source>%1 ninth</source>
        <translation>%1 negende</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 negendes</translation>
    </message>
    <message>
        <source>%1 tenth</source>
        <translation>%1 tiende</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 tiendes</translation>
    </message>
    <message>
        <source>%1 eleventh</source>
        <translation>%1 elfde</translation>
    </message>
    <message>
        <source>%1 elevenths</source>
        <translation>%1 elfdes</translation>
    </message>
    <message>
        <source>%1 twelfth</source>
        <translation>%1 twaalfde</translation>
    </message>
    <message>
        <source>%1 twelfths</source>
        <translation>%1 twaalfdes</translation>
    </message>
    <message>
        <source>times</source>
        <comment>a sign of the working, said</comment>
        <translation>maal</translation>
    </message>
    <message>
        <source>divided by</source>
        <comment>a sign of the working, said</comment>
        <translation>gedeel deur</translation>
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
        <translation>is gelyk aan</translation>
    </message>
    <message>
        <source>is about</source>
        <comment>a sign of the working, said</comment>
        <translation>is ongeveer</translation>
    </message>
    <message>
        <source>over</source>
        <comment>a sign of the working, said</comment>
        <translation>oor</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>hakie oop</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>hakie toe</translation>
    </message>
    <message>
        <source>%1 to the power %2</source>
        <translation>%1 tot die mag %2</translation>
    </message>
    <message>
        <source>mixed number row</source>
        <translation>ry van die gemengde getal</translation>
    </message>
    <message>
        <source>factors and prime factors</source>
        <translation>faktore en priemfaktore</translation>
    </message>
    <message>
        <source>decimal number row</source>
        <translation>ry van die desimale getal</translation>
    </message>
    <message>
        <source>common multiple and divisor</source>
        <translation>KGV en GGF</translation>
    </message>
    <message>
        <source>arithmetic row</source>
        <translation>berekeningsry</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</source>
        <translation>Heelgetal maal noemer, plus teller: %1 × %2 + %3 = %4, dus %5 = %6.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</source>
        <translation>%1 ÷ %2 = %3 res %4, dus %5 = %6.</translation>
    </message>
    <message>
        <source>The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</source>
        <translation>Die heelgetal behou sy teken: %1 = (%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</source>
        <translation>Die minusteken voor die heelgetal maak die hele gemengde getal negatief: %1 = -(%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.</source>
        <translation>%1 = %2: &apos;n breuk hou sy teken in die teller, dus verander die teller en die noemer albei van teken.</translation>
    </message>
    <message>
        <source>%1 lies between -1 and 1, so its whole part is 0.</source>
        <translation>%1 lê tussen -1 en 1, dus is die heelgetal van die gemengde getal 0.</translation>
    </message>
    <message>
        <source>The greatest common divisor of %1 and %2 is %3.</source>
        <translation>Die grootste gemene faktor (GGF) van %1 en %2 is %3.</translation>
    </message>
    <message>
        <source>%1 = %3: top and bottom were divided by %2.</source>
        <translation>%1 = %3: die teller en die noemer is albei deur %2 gedeel.</translation>
    </message>
    <message>
        <source>%1 is already in lowest terms.</source>
        <translation>%1 is reeds in sy eenvoudigste vorm.</translation>
    </message>
    <message>
        <source>As a decimal: %1 ÷ %2 = %3.</source>
        <translation>As &apos;n desimale getal: %1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>The number is written in exponent notation: %1 × 10 to the power %2, which is %3.</source>
        <translation>Die getal is met &apos;n mag van 10 geskryf: %1 × 10 tot die mag %2, dit is %3.</translation>
    </message>
    <message>
        <source>By place value, %1 = %2.</source>
        <translation>Volgens die plekwaarde van die syfers is %1 = %2.</translation>
    </message>
    <message>
        <source>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</source>
        <translation>Die getal het meer syfers as wat die sakrekenaar kan onthou, dus werk hy met die naaste getal wat hy kan bewaar: %1.</translation>
    </message>
    <message>
        <source>The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.</source>
        <translation>Die sakrekenaar hou %1 as &apos;n binêre getal wat baie naby is; die kleinste heelgetal waarmee jy dit moet vermenigvuldig om &apos;n heelgetal te kry, is %2, en dit gee %3.</translation>
    </message>
    <message>
        <source>%1 is a whole number, so as a fraction it is %1/1.</source>
        <translation>%1 is &apos;n heelgetal, dus as &apos;n breuk is dit %1/1.</translation>
    </message>
    <message>
        <source>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</source>
        <translation>As jy 1, 2, 3 ensovoorts as faktore van %1 probeer, gee elke faktor wat jy vind &apos;n paar: %2.</translation>
    </message>
    <message>
        <source>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</source>
        <translation>Die soektog stop voor %1, want %1 × %1 is meer as %2: &apos;n groter faktor sou &apos;n paar vorm met &apos;n kleiner een wat reeds gevind is.</translation>
    </message>
    <message>
        <source>So the factors of %1 are %2.</source>
        <translation>Die faktore van %1 is dus %2.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so every whole number is a factor of 0.</source>
        <translation>0 is &apos;n veelvoud van elke heelgetal, dus is elke heelgetal &apos;n faktor van 0.</translation>
    </message>
    <message>
        <source>%1 is a prime number: its only factors are 1 and %1.</source>
        <translation>%1 is &apos;n priemgetal: sy enigste faktore is 1 en %1.</translation>
    </message>
    <message>
        <source>Divide by the smallest prime that divides the number, again and again, until 1 is left.</source>
        <translation>Deel telkens deur die kleinste priemgetal waardeur die getal deelbaar is, totdat 1 oorbly.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3.</source>
        <translation>%1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.</source>
        <translation>%1 is te groot om met die hand te ontbind; hier is die priemgetalle wat die sakrekenaar gevind het, elkeen met die deling wat wys dat die getal daardeur deelbaar is.</translation>
    </message>
    <message>
        <source>%2 divides %1: %1 ÷ %2 = %3.</source>
        <translation>%1 is deelbaar deur %2: %1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 = %2.</source>
        <translation>Dus is %1 = %2.</translation>
    </message>
    <message>
        <source>Written with powers: %1 = %2.</source>
        <translation>Met magte geskryf: %1 = %2.</translation>
    </message>
    <message>
        <source>1 has no prime factors.</source>
        <translation>1 het geen priemfaktore nie.</translation>
    </message>
    <message>
        <source>0 has no prime factors: every whole number divides 0, so no product of primes makes it.</source>
        <translation>0 het geen priemfaktore nie: 0 is &apos;n veelvoud van elke heelgetal, dus is geen produk van priemgetalle gelyk aan 0 nie.</translation>
    </message>
    <message>
        <source>Multiples of %1: %2.</source>
        <translation>Veelvoude van %1: %2.</translation>
    </message>
    <message>
        <source>The first multiple in both lists is %1.</source>
        <translation>Die eerste veelvoud wat in albei lyste voorkom, is %1.</translation>
    </message>
    <message>
        <source>In prime factors, %1 = %2.</source>
        <translation>In priemfaktore: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1 = %2.</source>
        <translation>Elke priemgetal met sy hoogste mag: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1, which is %2 written with 15 significant digits.</source>
        <translation>Elke priemgetal met sy hoogste mag: %1, dit is %2 geskryf met 15 beduidende syfers.</translation>
    </message>
    <message>
        <source>The window writes %1 with 15 significant digits: %2.</source>
        <translation>Die venster skryf %1 met 15 beduidende syfers: %2.</translation>
    </message>
    <message>
        <source>The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.</source>
        <translation>Die enigste veelvoud van 0 is 0, dus is die kleinste gemene veelvoud (KGV) van %1 en %2 gelyk aan %3.</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 + %4</source>
        <translation>%1 = %2 × %3 + %4</translation>
    </message>
    <message>
        <source>The last remainder that is not 0 is %1: it is the greatest common divisor.</source>
        <translation>Die laaste res wat nie 0 is nie, is %1: dit is die grootste gemene faktor (GGF).</translation>
    </message>
    <message>
        <source>Each prime the two have in common, at its lowest power: %1 = %2.</source>
        <translation>Elke priemgetal wat die twee getalle gemeen het, met sy laagste mag: %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 have no prime factor in common, so their greatest common divisor is %3.</source>
        <translation>%1 en %2 het geen gemeenskaplike priemfaktor nie, dus is hulle grootste gemene faktor (GGF) %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.</source>
        <translation>0 is &apos;n veelvoud van elke heelgetal, dus is die grootste gemene faktor (GGF) van %1 en %2 gelyk aan %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.</source>
        <translation>0 is &apos;n veelvoud van elke heelgetal, dus het 0 en 0 geen grootste gemene faktor (GGF) nie: enige getal behalwe 0 is &apos;n faktor van albei.</translation>
    </message>
    <message>
        <source>The common denominator is the lowest common multiple of %1 and %2, which is %3.</source>
        <translation>Die gemene noemer is die kleinste gemene veelvoud (KGV) van %1 en %2, en dit is %3.</translation>
    </message>
    <message>
        <source>%1 = %2: top and bottom were multiplied by %3.</source>
        <translation>%1 = %2: die teller en die noemer is albei met %3 vermenigvuldig.</translation>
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
        <translation>Teller maal teller en noemer maal noemer: %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</source>
        <translation>Om deur &apos;n breuk te deel, vermenigvuldig jy met sy omgekeerde: %1 ÷ %2 = %1 × %3.</translation>
    </message>
    <message>
        <source>Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.</source>
        <translation>Nie elke invoer is &apos;n heelgetal nie, dus werk die venster met desimale getalle: dit soek die gemene noemer en die getal om mee te vereenvoudig, en rond af tot 15 beduidende syfers.</translation>
    </message>
    <message>
        <source>Dividing by 0 is refused: no number times 0 gives anything but 0.</source>
        <translation>Jy kan nie deur 0 deel nie: enige getal maal 0 is 0.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for a whole number.</source>
        <translation>Daar is nog geen bewerkings nie: die afdeling wag vir &apos;n heelgetal.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for its inputs.</source>
        <translation>Daar is nog geen bewerkings nie: die afdeling wag vir sy getalle.</translation>
    </message>
    <message>
        <source>There is no working: the calculation failed.</source>
        <translation>Daar is geen bewerkings nie: die berekening het misluk.</translation>
    </message>
    <message>
        <source>There is no working: the numbers are too large to work with exactly.</source>
        <translation>Daar is geen bewerkings nie: die getalle is te groot om presies mee te werk.</translation>
    </message>
    <message>
        <source>As a decimal, rounded: %1 ÷ %2 ≈ %3.</source>
        <translation>As &apos;n desimale getal, afgerond: %1 ÷ %2 ≈ %3.</translation>
    </message>
    <message>
        <source>By listing multiples:</source>
        <translation>Deur veelvoude te lys:</translation>
    </message>
    <message>
        <source>By listing factors:</source>
        <translation>Deur faktore te lys:</translation>
    </message>
    <message>
        <source>By prime factors:</source>
        <translation>Met priemfaktore:</translation>
    </message>
    <message>
        <source>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</source>
        <translation>&apos;n Ander manier, vinniger vir groot getalle: Euklides se algoritme, deel met res totdat die res 0 is.</translation>
    </message>
    <message>
        <source>Factors of %1: %2.</source>
        <translation>Faktore van %1: %2.</translation>
    </message>
    <message>
        <source>The largest number in both lists is %1.</source>
        <translation>Die grootste getal in albei lyste is %1.</translation>
    </message>
    <message>
        <source>×</source>
        <comment>the sign between the numbers of a product</comment>
        <translation>×</translation>
    </message>
</context>
</TS>
