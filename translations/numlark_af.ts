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
        <translation>eerste getal van die grootste gemene deler (GGD)</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>tweede getal van die grootste gemene deler (GGD)</translation>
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
        <translation>grootste gemene deler (GGD)</translation>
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
        <translation>vind die grootste gemene deler</translation>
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
        <source>out of date: </source>
        <translation>verouderd: </translation>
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
        <translation>&amp;oor</translation>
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
        <translation>w&amp;eergawe 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;gebruikersgids</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>t&amp;aal</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;druk skerm</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>druk&amp;opsies</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;druk</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;verlaat</translation>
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
        <translation>GGD van</translation>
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
        <translation>gedeel</translation>
    </message>
    <message>
        <source>nee jy mag nie</source>
        <translation>jy kan nie deur 0 deel nie</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>enigiets behalwe 0</translation>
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
        <source>The calculation could not be completed: </source>
        <translation>Die berekening kon nie voltooi word nie: </translation>
    </message>
    <message>
        <source>the calculation failed: </source>
        <translation>die berekening het misluk: </translation>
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
        <translation>boodskap van KGV en GGD</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>boodskap van die berekeningsry</translation>
    </message>
</context>
</TS>
