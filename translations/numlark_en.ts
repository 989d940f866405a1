<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Numlark</name>
    <message>
        <source>About Numlark</source>
        <translation>About Numlark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;A calculator for school arithmetic with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Home: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A calculator for school maths with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Website: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the Numlark project&apos;s repository and its issue tracker</source>
        <translation>the Numlark project&apos;s repository and its issue tracker</translation>
    </message>
    <message>
        <source>whole part of the mixed number</source>
        <translation>whole number part of the mixed number</translation>
    </message>
    <message>
        <source>numerator of the mixed number</source>
        <translation>numerator of the mixed number</translation>
    </message>
    <message>
        <source>denominator of the mixed number</source>
        <translation>denominator of the mixed number</translation>
    </message>
    <message>
        <source>numerator of the improper fraction</source>
        <translation>numerator of the improper fraction</translation>
    </message>
    <message>
        <source>denominator of the improper fraction</source>
        <translation>denominator of the improper fraction</translation>
    </message>
    <message>
        <source>numerator of the simplified fraction</source>
        <translation>numerator of the simplified fraction</translation>
    </message>
    <message>
        <source>denominator of the simplified fraction</source>
        <translation>denominator of the simplified fraction</translation>
    </message>
    <message>
        <source>decimal value of the simplified fraction</source>
        <translation>the simplified fraction as a decimal</translation>
    </message>
    <message>
        <source>decimal number to write as a fraction</source>
        <translation>decimal to write as a fraction</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a fraction</source>
        <translation>numerator of the decimal as a fraction</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a fraction</source>
        <translation>denominator of the decimal as a fraction</translation>
    </message>
    <message>
        <source>whole part of the decimal number as a mixed number</source>
        <translation>whole number part of the decimal as a mixed number</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a mixed number</source>
        <translation>numerator of the decimal as a mixed number</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a mixed number</source>
        <translation>denominator of the decimal as a mixed number</translation>
    </message>
    <message>
        <source>number whose factors are listed</source>
        <translation>number whose factors are listed</translation>
    </message>
    <message>
        <source>number whose prime factors are listed</source>
        <translation>number whose prime factors are listed</translation>
    </message>
    <message>
        <source>first number of the smallest common denominator</source>
        <translation>first number for the lowest common multiple</translation>
    </message>
    <message>
        <source>second number of the smallest common denominator</source>
        <translation>second number for the lowest common multiple</translation>
    </message>
    <message>
        <source>first number of the greatest common divisor</source>
        <translation>first number for the highest common factor</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>second number for the highest common factor</translation>
    </message>
    <message>
        <source>whole part of the first operand</source>
        <translation>whole number part of the first number</translation>
    </message>
    <message>
        <source>numerator of the first operand</source>
        <translation>numerator of the first number</translation>
    </message>
    <message>
        <source>denominator of the first operand</source>
        <translation>denominator of the first number</translation>
    </message>
    <message>
        <source>whole part of the second operand</source>
        <translation>whole number part of the second number</translation>
    </message>
    <message>
        <source>numerator of the second operand</source>
        <translation>numerator of the second number</translation>
    </message>
    <message>
        <source>denominator of the second operand</source>
        <translation>denominator of the second number</translation>
    </message>
    <message>
        <source>numerator of the first operand as a fraction</source>
        <translation>numerator of the first number as a fraction</translation>
    </message>
    <message>
        <source>denominator of the first operand as a fraction</source>
        <translation>denominator of the first number as a fraction</translation>
    </message>
    <message>
        <source>numerator of the second operand as a fraction</source>
        <translation>numerator of the second number as a fraction</translation>
    </message>
    <message>
        <source>denominator of the second operand as a fraction</source>
        <translation>denominator of the second number as a fraction</translation>
    </message>
    <message>
        <source>numerator of the unreduced result</source>
        <translation>numerator of the answer before simplifying</translation>
    </message>
    <message>
        <source>denominator of the unreduced result</source>
        <translation>denominator of the answer before simplifying</translation>
    </message>
    <message>
        <source>numerator of the reduced result</source>
        <translation>numerator of the simplified answer</translation>
    </message>
    <message>
        <source>denominator of the reduced result</source>
        <translation>denominator of the simplified answer</translation>
    </message>
    <message>
        <source>decimal value of the result</source>
        <translation>the answer as a decimal</translation>
    </message>
    <message>
        <source>list of factors</source>
        <translation>list of factors</translation>
    </message>
    <message>
        <source>list of prime factors</source>
        <translation>list of prime factors</translation>
    </message>
    <message>
        <source>smallest common multiple</source>
        <translation>lowest common multiple</translation>
    </message>
    <message>
        <source>greatest common divisor</source>
        <translation>highest common factor</translation>
    </message>
    <message>
        <source>operator sign</source>
        <translation>operation sign</translation>
    </message>
    <message>
        <source>convert the mixed number to the improper fraction</source>
        <translation>write the mixed number as an improper fraction</translation>
    </message>
    <message>
        <source>simplify the fraction</source>
        <translation>simplify the fraction</translation>
    </message>
    <message>
        <source>write the fraction as a decimal number</source>
        <translation>write the fraction as a decimal</translation>
    </message>
    <message>
        <source>list the factors</source>
        <translation>list the factors</translation>
    </message>
    <message>
        <source>list the prime factors</source>
        <translation>list the prime factors</translation>
    </message>
    <message>
        <source>write the decimal number as a fraction</source>
        <translation>write the decimal as a fraction</translation>
    </message>
    <message>
        <source>write the fraction as a mixed number</source>
        <translation>write the fraction as a mixed number</translation>
    </message>
    <message>
        <source>find the smallest common multiple</source>
        <translation>find the lowest common multiple</translation>
    </message>
    <message>
        <source>find the greatest common divisor</source>
        <translation>find the highest common factor</translation>
    </message>
    <message>
        <source>calculate the arithmetic row</source>
        <translation>work out the calculation</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>out</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>close the program</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>operation</translation>
    </message>
    <message>
        <source>working</source>
        <translation>working it out</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>as designed (the original words)</translation>
    </message>
    <message>
        <source>out of date: %1</source>
        <translation>out of date: %1</translation>
    </message>
    <message>
        <source>The window could not be printed: %1 cannot be opened.</source>
        <translation>The window could not be printed: %1 cannot be opened.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page did not reach %1.</source>
        <translation>The window could not be printed: the page did not reach %1.</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Numlark</source>
        <translation>&amp;Numlark</translation>
    </message>
    <message>
        <source>&amp;Contact: the issue tracker</source>
        <translation>&amp;Contact: the issue tracker</translation>
    </message>
    <message>
        <source>&amp;Home page: the project&apos;s repository</source>
        <translation>&amp;Website: the project&apos;s repository</translation>
    </message>
    <message>
        <source>&amp;version 7.0</source>
        <translation>&amp;Version 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>User &amp;guide</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;Print screen</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>Print &amp;options</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>This mixed number               =           this untrue fraction   =    this fraction simplified    =              This decimal number </source>
        <translation>This mixed number               =         this improper fraction =    this fraction simplified    =              This decimal number </translation>
    </message>
    <message>
        <source>Factors of </source>
        <translation>Factors of </translation>
    </message>
    <message>
        <source>Prime factors of </source>
        <translation>Prime factors of </translation>
    </message>
    <message>
        <source>This decimal number                 =           this fraction              =              this mixed number</source>
        <translation>This decimal number                 =           this fraction              =              this mixed number</translation>
    </message>
    <message>
        <source>Smallest common denominator</source>
        <translation>Lowest common multiple of</translation>
    </message>
    <message>
        <source>Greatest common divider</source>
        <translation>Highest common factor of</translation>
    </message>
    <message>
        <source>en</source>
        <translation>and</translation>
    </message>
    <message>
        <source>action</source>
        <translation>operation</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>add</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>subtract</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>divide</translation>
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
        <translation>you can&apos;t divide by 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>none</translation>
    </message>
    <message>
        <source>waiting for whole numbers</source>
        <translation>waiting for whole numbers</translation>
    </message>
    <message>
        <source>waiting for a number</source>
        <translation>waiting for a number</translation>
    </message>
    <message>
        <source>a mixed number is written only for a fraction of plain whole numbers</source>
        <translation>a mixed number needs a fraction made of whole numbers</translation>
    </message>
    <message>
        <source>waiting for a whole number</source>
        <translation>waiting for a whole number</translation>
    </message>
    <message>
        <source>waiting for two mixed numbers whose denominators are not 0</source>
        <translation>waiting for two mixed numbers whose denominators are not 0</translation>
    </message>
    <message>
        <source>still being worked out</source>
        <translation>still being worked out</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>This calculation has no answer.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>You can&apos;t divide by 0.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>The answer is too big.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; is not a whole number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; is not a number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for this calculation.</source>
        <translation>&apos;%1&apos; is too big for this calculation.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too small to write as a fraction.</source>
        <translation>&apos;%1&apos; is too small to write as a fraction.</translation>
    </message>
    <message>
        <source>The calculation could not be completed: %1</source>
        <translation>The calculation could not be finished: %1</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>the calculation went wrong: %1</translation>
    </message>
    <message>
        <source>Numlark user guide</source>
        <translation>Numlark user guide</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>The user guide is not installed: %1 is missing.</translation>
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
        <translation>message of the mixed number row</translation>
    </message>
    <message>
        <source>message of the factors</source>
        <translation>message of the factors</translation>
    </message>
    <message>
        <source>message of the decimal number row</source>
        <translation>message of the decimal number row</translation>
    </message>
    <message>
        <source>message of the common multiple and divisor</source>
        <translation>message of the lowest common multiple and highest common factor</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>message of the calculation row</translation>
    </message>
    <message>
        <source>&amp;next step</source>
        <translation>&amp;Next step</translation>
    </message>
    <message>
        <source>all &amp;steps</source>
        <translation>All &amp;steps</translation>
    </message>
    <message>
        <source>&amp;working</source>
        <translation>W&amp;orking</translation>
    </message>
    <message>
        <source>working</source>
        <comment>the steps of a calculation</comment>
        <translation>Working</translation>
    </message>
    <message>
        <source>every whole number</source>
        <translation>every whole number</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;exercises</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <source>&amp;new exercise</source>
        <translation>&amp;New exercise</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;open a teacher&apos;s set...</source>
        <translation>&amp;Open a teacher&apos;s set...</translation>
    </message>
    <message>
        <source>level &amp;1: like denominators up to 10</source>
        <translation>Level &amp;1: like denominators up to 10</translation>
    </message>
    <message>
        <source>level &amp;2: unlike denominators up to 12, mixed numbers</source>
        <translation>Level &amp;2: unlike denominators up to 12, mixed numbers</translation>
    </message>
    <message>
        <source>level &amp;3: negative and larger numbers</source>
        <translation>Level &amp;3: negative and larger numbers</translation>
    </message>
    <message>
        <source>level of new exercises</source>
        <translation>Level of new exercises</translation>
    </message>
    <message>
        <source>Open a teacher&apos;s set</source>
        <translation>Open a teacher&apos;s set</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>The file &apos;%1&apos; cannot be read.</translation>
    </message>
    <message>
        <source>set done: %1 of %2 right at the first try</source>
        <translation>Set done: %1 of %2 right first time</translation>
    </message>
    <message>
        <source>exercise %1 of %2, right at the first try: %3</source>
        <translation>Exercise %1 of %2, right first time: %3</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be read: &apos;%2&apos;.</source>
        <translation>Exercise %1 cannot be read: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a whole number.</source>
        <translation>Exercise %1: &apos;%2&apos; is not a whole number.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</source>
        <translation>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</source>
        <translation>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</source>
        <translation>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</translation>
    </message>
    <message>
        <source>Exercise %1 has no answer: &apos;%2&apos;.</source>
        <translation>Exercise %1 has no answer: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The set has no exercises.</source>
        <translation>The set has no exercises.</translation>
    </message>
    <message>
        <source>The set could not be printed: %1 cannot be opened.</source>
        <translation>The set could not be printed: %1 cannot be opened.</translation>
    </message>
    <message>
        <source>The set could not be printed: the pages did not reach %1.</source>
        <translation>The set could not be printed: the pages did not reach %1.</translation>
    </message>
    <message>
        <source>print the set as a &amp;worksheet</source>
        <translation>Print the set as a &amp;worksheet</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Answers and working</source>
        <translation>Answers and working</translation>
    </message>
    <message>
        <source>Write %1 as an improper fraction.</source>
        <translation>Write %1 as an improper fraction.</translation>
    </message>
    <message>
        <source>Write %1 in lowest terms.</source>
        <translation>Write %1 in its simplest form.</translation>
    </message>
    <message>
        <source>Write %1 as a decimal number.</source>
        <translation>Write %1 as a decimal.</translation>
    </message>
    <message>
        <source>Write %1 as a fraction in lowest terms.</source>
        <translation>Write %1 as a fraction in its simplest form.</translation>
    </message>
    <message>
        <source>Write %1 as a mixed number.</source>
        <translation>Write %1 as a mixed number.</translation>
    </message>
    <message>
        <source>List the factors of %1.</source>
        <translation>List the factors of %1.</translation>
    </message>
    <message>
        <source>Write %1 as a product of prime factors.</source>
        <translation>Write %1 as a product of prime factors.</translation>
    </message>
    <message>
        <source>Find the lowest common multiple of %1 and %2.</source>
        <translation>Find the lowest common multiple of %1 and %2.</translation>
    </message>
    <message>
        <source>Find the highest common factor of %1 and %2.</source>
        <translation>Find the highest common factor of %1 and %2.</translation>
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
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>&amp;hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>The value is right. %1</source>
        <translation>The value is right. %1</translation>
    </message>
    <message>
        <source>The value is right, but it is not written in the form asked for.</source>
        <translation>The value is right, but it is not written in the form asked for.</translation>
    </message>
    <message>
        <source>Not right yet. %1</source>
        <translation>Not right yet. %1</translation>
    </message>
    <message>
        <source>Not right yet: try again, or ask for a hint.</source>
        <translation>Not right yet: try again, or ask for a hint.</translation>
    </message>
    <message>
        <source>Not right yet: look again at the %1.</source>
        <translation>Not right yet: look again at the %1.</translation>
    </message>
    <message>
        <source>Fill in the %1 with a number.</source>
        <translation>Fill in the %1 with a number.</translation>
    </message>
    <message>
        <source>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</source>
        <translation>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</translation>
    </message>
    <message>
        <source>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</source>
        <translation>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</translation>
    </message>
    <message>
        <source>The answer is negative: it needs its minus sign.</source>
        <translation>The answer is negative: it needs its minus sign.</translation>
    </message>
    <message>
        <source>Only the numerators were multiplied: multiply the denominators as well.</source>
        <translation>Only the numerators were multiplied: multiply the denominators as well.</translation>
    </message>
    <message>
        <source>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</source>
        <translation>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</translation>
    </message>
    <message>
        <source>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</source>
        <translation>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</translation>
    </message>
    <message>
        <source>The first fraction was turned upside down: turn the second fraction upside down instead.</source>
        <translation>The first fraction was turned upside down: turn the second fraction upside down instead.</translation>
    </message>
    <message>
        <source>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</source>
        <translation>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</translation>
    </message>
    <message>
        <source>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</source>
        <translation>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</translation>
    </message>
    <message>
        <source>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</source>
        <translation>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</translation>
    </message>
    <message>
        <source>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</source>
        <translation>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</translation>
    </message>
    <message>
        <source>The place value is out by a power of ten: count the digits after the decimal point.</source>
        <translation>The place value is out by a power of ten: count the digits after the decimal point.</translation>
    </message>
    <message>
        <source>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</source>
        <translation>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</translation>
    </message>
    <message>
        <source>The product of the numbers is a common multiple, but not the lowest one.</source>
        <translation>The product of the numbers is a common multiple, but not the lowest one.</translation>
    </message>
    <message>
        <source>That is the highest common factor: the lowest common multiple is asked for.</source>
        <translation>That is the highest common factor: the lowest common multiple is asked for.</translation>
    </message>
    <message>
        <source>That is the lowest common multiple: the highest common factor is asked for.</source>
        <translation>That is the lowest common multiple: the highest common factor is asked for.</translation>
    </message>
    <message>
        <source>That is a common factor, but not the highest one.</source>
        <translation>That is a common factor, but not the highest one.</translation>
    </message>
    <message>
        <source>%1 is a factor too, and it is missing from the list.</source>
        <translation>%1 is a factor too, and it is missing from the list.</translation>
    </message>
    <message>
        <source>%1 is not a factor: it does not divide the number exactly.</source>
        <translation>%1 is not a factor: it does not divide the number exactly.</translation>
    </message>
    <message>
        <source>%1 is not a prime number: it can be divided further.</source>
        <translation>%1 is not a prime number: it can be divided further.</translation>
    </message>
    <message>
        <source>These primes multiplied together do not make the number: check how many times each one divides it.</source>
        <translation>These primes multiplied together do not make the number: check how many times each one divides it.</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>first number</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>second number</translation>
    </message>
    <message>
        <source>first number as a fraction</source>
        <translation>first number as a fraction</translation>
    </message>
    <message>
        <source>second number as a fraction</source>
        <translation>second number as a fraction</translation>
    </message>
    <message>
        <source>unreduced result</source>
        <translation>answer before simplifying</translation>
    </message>
    <message>
        <source>result</source>
        <translation>simplified answer</translation>
    </message>
    <message>
        <source>decimal number as a fraction</source>
        <translation>decimal as a fraction</translation>
    </message>
    <message>
        <source>decimal number as a mixed number</source>
        <translation>decimal as a mixed number</translation>
    </message>
    <message>
        <source>mixed number</source>
        <translation>mixed number</translation>
    </message>
    <message>
        <source>improper fraction</source>
        <translation>improper fraction</translation>
    </message>
    <message>
        <source>simplified fraction</source>
        <translation>simplified fraction</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 over %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1 half</source>
        <translation>%1 half</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 halves</translation>
    </message>
    <message>
        <source>%1 third</source>
        <translation>%1 third</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 thirds</translation>
    </message>
    <message>
        <source>%1 quarter</source>
        <translation>%1 quarter</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 quarters</translation>
    </message>
    <message>
        <source>%1 fifth</source>
        <translation>%1 fifth</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 fifths</translation>
    </message>
    <message>
        <source>%1 sixth</source>
        <translation>%1 sixth</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sixths</translation>
    </message>
    <message>
        <source>%1 seventh</source>
        <translation>%1 seventh</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 sevenths</translation>
    </message>
    <message>
        <source>%1 eighth</source>
        <translation>%1 eighth</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 eighths</translation>
    </message>
    <message>
        <source>%1 ninth</source>
        <translation>%1 ninth</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 ninths</translation>
    </message>
    <message>
        <source>%1 tenth</source>
        <translation>%1 tenth</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 tenths</translation>
    </message>
    <message>
        <source>%1 eleventh</source>
        <translation>%1 eleventh</translation>
    </message>
    <message>
        <source>%1 elevenths</source>
        <translation>%1 elevenths</translation>
    </message>
    <message>
        <source>%1 twelfth</source>
        <translation>%1 twelfth</translation>
    </message>
    <message>
        <source>%1 twelfths</source>
        <translation>%1 twelfths</translation>
    </message>
    <message>
        <source>times</source>
        <comment>a sign of the working, said</comment>
        <translation>times</translation>
    </message>
    <message>
        <source>divided by</source>
        <comment>a sign of the working, said</comment>
        <translation>divided by</translation>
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
        <translation>equals</translation>
    </message>
    <message>
        <source>is about</source>
        <comment>a sign of the working, said</comment>
        <translation>is approximately</translation>
    </message>
    <message>
        <source>over</source>
        <comment>a sign of the working, said</comment>
        <translation>over</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>open bracket</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>close bracket</translation>
    </message>
    <message>
        <source>%1 to the power %2</source>
        <translation>%1 to the power of %2</translation>
    </message>
    <message>
        <source>mixed number row</source>
        <translation>mixed number row</translation>
    </message>
    <message>
        <source>factors and prime factors</source>
        <translation>factors and prime factors</translation>
    </message>
    <message>
        <source>decimal number row</source>
        <translation>decimal number row</translation>
    </message>
    <message>
        <source>common multiple and divisor</source>
        <translation>lowest common multiple and highest common factor</translation>
    </message>
    <message>
        <source>arithmetic row</source>
        <translation>calculation row</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</source>
        <translation>Whole number part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</source>
        <translation>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</translation>
    </message>
    <message>
        <source>The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</source>
        <translation>The whole number part keeps its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</source>
        <translation>The minus sign on the whole number part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.</source>
        <translation>%1 = %2: a fraction keeps its sign on the numerator, so the numerator and denominator both change sign.</translation>
    </message>
    <message>
        <source>%1 lies between -1 and 1, so its whole part is 0.</source>
        <translation>%1 lies between -1 and 1, so its whole number part is 0.</translation>
    </message>
    <message>
        <source>The greatest common divisor of %1 and %2 is %3.</source>
        <translation>The highest common factor (HCF) of %1 and %2 is %3.</translation>
    </message>
    <message>
        <source>%1 = %3: top and bottom were divided by %2.</source>
        <translation>%1 = %3: the numerator and denominator were both divided by %2.</translation>
    </message>
    <message>
        <source>%1 is already in lowest terms.</source>
        <translation>%1 is already in its simplest form.</translation>
    </message>
    <message>
        <source>As a decimal: %1 ÷ %2 = %3.</source>
        <translation>As a decimal: %1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>The number is written in exponent notation: %1 × 10 to the power %2, which is %3.</source>
        <translation>The number is written with a power of 10: %1 × 10 to the power of %2, which is %3.</translation>
    </message>
    <message>
        <source>By place value, %1 = %2.</source>
        <translation>By place value, %1 = %2.</translation>
    </message>
    <message>
        <source>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</source>
        <translation>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</translation>
    </message>
    <message>
        <source>The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.</source>
        <translation>The calculator holds %1 as a nearby binary number; the smallest whole number you can multiply it by to get a whole number is %2, which gives %3.</translation>
    </message>
    <message>
        <source>%1 is a whole number, so as a fraction it is %1/1.</source>
        <translation>%1 is a whole number, so as a fraction it is %1/1.</translation>
    </message>
    <message>
        <source>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</source>
        <translation>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</translation>
    </message>
    <message>
        <source>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</source>
        <translation>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</translation>
    </message>
    <message>
        <source>So the factors of %1 are %2.</source>
        <translation>So the factors of %1 are %2.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so every whole number is a factor of 0.</source>
        <translation>0 is a multiple of every whole number, so every whole number is a factor of 0.</translation>
    </message>
    <message>
        <source>%1 is a prime number: its only factors are 1 and %1.</source>
        <translation>%1 is a prime number: its only factors are 1 and %1.</translation>
    </message>
    <message>
        <source>Divide by the smallest prime that divides the number, again and again, until 1 is left.</source>
        <translation>Divide by the smallest prime that goes into the number, again and again, until 1 is left.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3.</source>
        <translation>%1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.</source>
        <translation>%1 is too big to break down by hand; these are the primes the calculator found, each shown going into it exactly.</translation>
    </message>
    <message>
        <source>%2 divides %1: %1 ÷ %2 = %3.</source>
        <translation>%1 is divisible by %2: %1 ÷ %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 = %2.</source>
        <translation>So %1 = %2.</translation>
    </message>
    <message>
        <source>Written with powers: %1 = %2.</source>
        <translation>Written in index form: %1 = %2.</translation>
    </message>
    <message>
        <source>1 has no prime factors.</source>
        <translation>1 has no prime factors.</translation>
    </message>
    <message>
        <source>0 has no prime factors: every whole number divides 0, so no product of primes makes it.</source>
        <translation>0 has no prime factors: 0 is a multiple of every whole number, so no product of primes makes it.</translation>
    </message>
    <message>
        <source>Multiples of %1: %2.</source>
        <translation>Multiples of %1: %2.</translation>
    </message>
    <message>
        <source>The first multiple in both lists is %1.</source>
        <translation>The first multiple in both lists is %1.</translation>
    </message>
    <message>
        <source>In prime factors, %1 = %2.</source>
        <translation>As a product of prime factors, %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1 = %2.</source>
        <translation>Each prime to its highest power: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1, which is %2 written with 15 significant digits.</source>
        <translation>Each prime to its highest power: %1, which is %2 to 15 significant figures.</translation>
    </message>
    <message>
        <source>The window writes %1 with 15 significant digits: %2.</source>
        <translation>The window writes %1 to 15 significant figures: %2.</translation>
    </message>
    <message>
        <source>The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.</source>
        <translation>The only multiple of 0 is 0, so the lowest common multiple (LCM) of %1 and %2 is %3.</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 + %4</source>
        <translation>%1 = %2 × %3 + %4</translation>
    </message>
    <message>
        <source>The last remainder that is not 0 is %1: it is the greatest common divisor.</source>
        <translation>The last remainder that is not 0 is %1: it is the highest common factor (HCF).</translation>
    </message>
    <message>
        <source>Each prime the two have in common, at its lowest power: %1 = %2.</source>
        <translation>Each prime the two numbers have in common, to its lowest power: %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 have no prime factor in common, so their greatest common divisor is %3.</source>
        <translation>%1 and %2 have no prime factor in common, so their highest common factor (HCF) is %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.</source>
        <translation>0 is a multiple of every whole number, so the highest common factor (HCF) of %1 and %2 is %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.</source>
        <translation>0 is a multiple of every whole number, so 0 and 0 have no highest common factor (HCF): every number but 0 is a factor of both.</translation>
    </message>
    <message>
        <source>The common denominator is the lowest common multiple of %1 and %2, which is %3.</source>
        <translation>The common denominator is the lowest common multiple (LCM) of %1 and %2, which is %3.</translation>
    </message>
    <message>
        <source>%1 = %2: top and bottom were multiplied by %3.</source>
        <translation>%1 = %2: the numerator and denominator were both multiplied by %3.</translation>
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
        <translation>Numerator times numerator and denominator times denominator: %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</source>
        <translation>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</translation>
    </message>
    <message>
        <source>Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.</source>
        <translation>Not every number typed in is a whole number, so the window works with decimals: it searches for the common denominator and how far to simplify, and rounds to 15 significant figures.</translation>
    </message>
    <message>
        <source>Dividing by 0 is refused: no number times 0 gives anything but 0.</source>
        <translation>You can&apos;t divide by 0: no number times 0 gives anything but 0.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for a whole number.</source>
        <translation>There is no working yet: this section is waiting for a whole number.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for its inputs.</source>
        <translation>There is no working yet: this section is waiting for its numbers.</translation>
    </message>
    <message>
        <source>There is no working: the calculation failed.</source>
        <translation>There is no working: the calculation went wrong.</translation>
    </message>
    <message>
        <source>There is no working: the numbers are too large to work with exactly.</source>
        <translation>There is no working: the numbers are too big to work with exactly.</translation>
    </message>
    <message>
        <source>As a decimal, rounded: %1 ÷ %2 ≈ %3.</source>
        <translation>As a decimal, rounded: %1 ÷ %2 ≈ %3.</translation>
    </message>
    <message>
        <source>By listing multiples:</source>
        <translation>By listing multiples:</translation>
    </message>
    <message>
        <source>By listing factors:</source>
        <translation>By listing factors:</translation>
    </message>
    <message>
        <source>By prime factors:</source>
        <translation>By prime factors:</translation>
    </message>
    <message>
        <source>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</source>
        <translation>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</translation>
    </message>
    <message>
        <source>Factors of %1: %2.</source>
        <translation>Factors of %1: %2.</translation>
    </message>
    <message>
        <source>The largest number in both lists is %1.</source>
        <translation>The largest number in both lists is %1.</translation>
    </message>
    <message>
        <source>×</source>
        <comment>the sign between the numbers of a product</comment>
        <translation>×</translation>
    </message>
</context>
</TS>
