<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Numlark</name>
    <message>
        <source>About Numlark</source>
        <translation>Acerca de Numlark</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;version %1&lt;/p&gt;&lt;p&gt;A calculator for school arithmetic with fractions and factors.&lt;/p&gt;&lt;p&gt;Licence: MIT License; its full text is installed with the program.&lt;/p&gt;&lt;p&gt;Home: %2.&lt;/p&gt;&lt;p&gt;Press F1 for the user guide.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Numlark&lt;/h3&gt;&lt;p&gt;versión %1&lt;/p&gt;&lt;p&gt;Una calculadora para la aritmética escolar con fracciones y divisores.&lt;/p&gt;&lt;p&gt;Licencia: MIT License; su texto completo se instala con el programa.&lt;/p&gt;&lt;p&gt;Sitio: %2.&lt;/p&gt;&lt;p&gt;Pulsa F1 para ver la guía.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the Numlark project&apos;s repository and its issue tracker</source>
        <translation>el repositorio del proyecto Numlark y su lista de incidencias</translation>
    </message>
    <message>
        <source>whole part of the mixed number</source>
        <translation>parte entera del número mixto</translation>
    </message>
    <message>
        <source>numerator of the mixed number</source>
        <translation>numerador del número mixto</translation>
    </message>
    <message>
        <source>denominator of the mixed number</source>
        <translation>denominador del número mixto</translation>
    </message>
    <message>
        <source>numerator of the improper fraction</source>
        <translation>numerador de la fracción impropia</translation>
    </message>
    <message>
        <source>denominator of the improper fraction</source>
        <translation>denominador de la fracción impropia</translation>
    </message>
    <message>
        <source>numerator of the simplified fraction</source>
        <translation>numerador de la fracción simplificada</translation>
    </message>
    <message>
        <source>denominator of the simplified fraction</source>
        <translation>denominador de la fracción simplificada</translation>
    </message>
    <message>
        <source>decimal value of the simplified fraction</source>
        <translation>valor decimal de la fracción simplificada</translation>
    </message>
    <message>
        <source>decimal number to write as a fraction</source>
        <translation>número decimal que se escribe como fracción</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a fraction</source>
        <translation>numerador del número decimal como fracción</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a fraction</source>
        <translation>denominador del número decimal como fracción</translation>
    </message>
    <message>
        <source>whole part of the decimal number as a mixed number</source>
        <translation>parte entera del número decimal como número mixto</translation>
    </message>
    <message>
        <source>numerator of the decimal number as a mixed number</source>
        <translation>numerador del número decimal como número mixto</translation>
    </message>
    <message>
        <source>denominator of the decimal number as a mixed number</source>
        <translation>denominador del número decimal como número mixto</translation>
    </message>
    <message>
        <source>number whose factors are listed</source>
        <translation>número cuyos divisores se enumeran</translation>
    </message>
    <message>
        <source>number whose prime factors are listed</source>
        <translation>número cuya descomposición en factores primos se busca</translation>
    </message>
    <message>
        <source>first number of the smallest common denominator</source>
        <translation>primer número del mínimo común múltiplo (mcm)</translation>
    </message>
    <message>
        <source>second number of the smallest common denominator</source>
        <translation>segundo número del mínimo común múltiplo (mcm)</translation>
    </message>
    <message>
        <source>first number of the greatest common divisor</source>
        <translation>primer número del máximo común divisor (mcd)</translation>
    </message>
    <message>
        <source>second number of the greatest common divisor</source>
        <translation>segundo número del máximo común divisor (mcd)</translation>
    </message>
    <message>
        <source>whole part of the first operand</source>
        <translation>parte entera del primer número</translation>
    </message>
    <message>
        <source>numerator of the first operand</source>
        <translation>numerador del primer número</translation>
    </message>
    <message>
        <source>denominator of the first operand</source>
        <translation>denominador del primer número</translation>
    </message>
    <message>
        <source>whole part of the second operand</source>
        <translation>parte entera del segundo número</translation>
    </message>
    <message>
        <source>numerator of the second operand</source>
        <translation>numerador del segundo número</translation>
    </message>
    <message>
        <source>denominator of the second operand</source>
        <translation>denominador del segundo número</translation>
    </message>
    <message>
        <source>numerator of the first operand as a fraction</source>
        <translation>numerador del primer número como fracción</translation>
    </message>
    <message>
        <source>denominator of the first operand as a fraction</source>
        <translation>denominador del primer número como fracción</translation>
    </message>
    <message>
        <source>numerator of the second operand as a fraction</source>
        <translation>numerador del segundo número como fracción</translation>
    </message>
    <message>
        <source>denominator of the second operand as a fraction</source>
        <translation>denominador del segundo número como fracción</translation>
    </message>
    <message>
        <source>numerator of the unreduced result</source>
        <translation>numerador del resultado sin simplificar</translation>
    </message>
    <message>
        <source>denominator of the unreduced result</source>
        <translation>denominador del resultado sin simplificar</translation>
    </message>
    <message>
        <source>numerator of the reduced result</source>
        <translation>numerador del resultado simplificado</translation>
    </message>
    <message>
        <source>denominator of the reduced result</source>
        <translation>denominador del resultado simplificado</translation>
    </message>
    <message>
        <source>decimal value of the result</source>
        <translation>valor decimal del resultado</translation>
    </message>
    <message>
        <source>list of factors</source>
        <translation>lista de divisores</translation>
    </message>
    <message>
        <source>list of prime factors</source>
        <translation>descomposición en factores primos</translation>
    </message>
    <message>
        <source>smallest common multiple</source>
        <translation>mínimo común múltiplo (mcm)</translation>
    </message>
    <message>
        <source>greatest common divisor</source>
        <translation>máximo común divisor (mcd)</translation>
    </message>
    <message>
        <source>operator sign</source>
        <translation>signo de la operación</translation>
    </message>
    <message>
        <source>convert the mixed number to the improper fraction</source>
        <translation>escribir el número mixto como fracción impropia</translation>
    </message>
    <message>
        <source>simplify the fraction</source>
        <translation>simplificar la fracción</translation>
    </message>
    <message>
        <source>write the fraction as a decimal number</source>
        <translation>escribir la fracción como número decimal</translation>
    </message>
    <message>
        <source>list the factors</source>
        <translation>enumerar los divisores</translation>
    </message>
    <message>
        <source>list the prime factors</source>
        <translation>enumerar los factores primos</translation>
    </message>
    <message>
        <source>write the decimal number as a fraction</source>
        <translation>escribir el número decimal como fracción</translation>
    </message>
    <message>
        <source>write the fraction as a mixed number</source>
        <translation>escribir la fracción como número mixto</translation>
    </message>
    <message>
        <source>find the smallest common multiple</source>
        <translation>hallar el mínimo común múltiplo</translation>
    </message>
    <message>
        <source>find the greatest common divisor</source>
        <translation>hallar el máximo común divisor</translation>
    </message>
    <message>
        <source>calculate the arithmetic row</source>
        <translation>calcular la operación</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>out</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>end the program</source>
        <translation>cerrar el programa</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>operación</translation>
    </message>
    <message>
        <source>working</source>
        <translation>calculando</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>como se diseñó (inglés)</translation>
    </message>
    <message>
        <source>out of date: %1</source>
        <translation>desactualizado: %1</translation>
    </message>
    <message>
        <source>The window could not be printed: %1 cannot be opened.</source>
        <translation>No se pudo imprimir la ventana: no se puede abrir %1.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page did not reach %1.</source>
        <translation>No se pudo imprimir la ventana: la página no llegó a %1.</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Numlark</source>
        <translation>&amp;Numlark</translation>
    </message>
    <message>
        <source>&amp;Contact: the issue tracker</source>
        <translation>&amp;Contacto: la lista de incidencias</translation>
    </message>
    <message>
        <source>&amp;Home page: the project&apos;s repository</source>
        <translation>&amp;Página principal: el repositorio del proyecto</translation>
    </message>
    <message>
        <source>&amp;version 7.0</source>
        <translation>&amp;Versión 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;Guía de uso</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;Imprimir pantalla</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>&amp;Opciones de impresión</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>This mixed number               =           this untrue fraction   =    this fraction simplified    =              This decimal number </source>
        <translation>Este número mixto               =        esta fracción impropia =            simplificada           =              Este número decimal</translation>
    </message>
    <message>
        <source>Factors of </source>
        <translation>Divisores de </translation>
    </message>
    <message>
        <source>Prime factors of </source>
        <translation>Factores primos </translation>
    </message>
    <message>
        <source>This decimal number                 =           this fraction              =              this mixed number</source>
        <translation>Este número decimal                =          esta fracción             =              este número mixto</translation>
    </message>
    <message>
        <source>Smallest common denominator</source>
        <translation>Mínimo común múltiplo (mcm)</translation>
    </message>
    <message>
        <source>Greatest common divider</source>
        <translation>Máximo común divisor (mcd)</translation>
    </message>
    <message>
        <source>en</source>
        <translation>y</translation>
    </message>
    <message>
        <source>action</source>
        <translation>operación</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>dividido entre</translation>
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
        <translation>no se puede dividir entre 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>waiting for whole numbers</source>
        <translation>esperando números enteros</translation>
    </message>
    <message>
        <source>waiting for a number</source>
        <translation>esperando un número</translation>
    </message>
    <message>
        <source>a mixed number is written only for a fraction of plain whole numbers</source>
        <translation>un número mixto solo se escribe para una fracción de números enteros sencillos</translation>
    </message>
    <message>
        <source>waiting for a whole number</source>
        <translation>esperando un número entero</translation>
    </message>
    <message>
        <source>waiting for two mixed numbers whose denominators are not 0</source>
        <translation>esperando dos números mixtos cuyos denominadores no sean 0</translation>
    </message>
    <message>
        <source>still being worked out</source>
        <translation>todavía se está calculando</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Esta operación no tiene resultado.</translation>
    </message>
    <message>
        <source>Floating point division by zero.</source>
        <translation>No se puede dividir entre 0.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>El resultado es demasiado grande.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«%1» no es un número entero.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for this calculation.</source>
        <translation>«%1» es demasiado grande para este cálculo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too small to write as a fraction.</source>
        <translation>«%1» es demasiado pequeño para escribirlo como fracción.</translation>
    </message>
    <message>
        <source>The calculation could not be completed: %1</source>
        <translation>No se pudo terminar el cálculo: %1</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>el cálculo falló: %1</translation>
    </message>
    <message>
        <source>Numlark user guide</source>
        <translation>Guía de uso de Numlark</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>La guía de uso no está instalada: falta %1.</translation>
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
        <translation>mensaje de la fila del número mixto</translation>
    </message>
    <message>
        <source>message of the factors</source>
        <translation>mensaje de los divisores</translation>
    </message>
    <message>
        <source>message of the decimal number row</source>
        <translation>mensaje de la fila del número decimal</translation>
    </message>
    <message>
        <source>message of the common multiple and divisor</source>
        <translation>mensaje del mcm y del mcd</translation>
    </message>
    <message>
        <source>message of the arithmetic row</source>
        <translation>mensaje de la fila de cálculo</translation>
    </message>
    <message>
        <source>&amp;next step</source>
        <translation>Paso si&amp;guiente</translation>
    </message>
    <message>
        <source>all &amp;steps</source>
        <translation>&amp;Todos los pasos</translation>
    </message>
    <message>
        <source>&amp;working</source>
        <translation>P&amp;rocedimiento</translation>
    </message>
    <message>
        <source>working</source>
        <comment>the steps of a calculation</comment>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>every whole number</source>
        <translation>todo número entero</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;exercises</source>
        <translation>&amp;Ejercicios</translation>
    </message>
    <message>
        <source>&amp;new exercise</source>
        <translation>&amp;Nuevo ejercicio</translation>
    </message>
    <message>
        <source>&amp;level</source>
        <translation>Ni&amp;vel</translation>
    </message>
    <message>
        <source>&amp;open a teacher&apos;s set...</source>
        <translation>&amp;Abrir una serie del profesor...</translation>
    </message>
    <message>
        <source>level &amp;1: like denominators up to 10</source>
        <translation>Nivel &amp;1: mismo denominador hasta 10</translation>
    </message>
    <message>
        <source>level &amp;2: unlike denominators up to 12, mixed numbers</source>
        <translation>Nivel &amp;2: distinto denominador hasta 12, números mixtos</translation>
    </message>
    <message>
        <source>level &amp;3: negative and larger numbers</source>
        <translation>Nivel &amp;3: números negativos y mayores</translation>
    </message>
    <message>
        <source>level of new exercises</source>
        <translation>nivel de los ejercicios nuevos</translation>
    </message>
    <message>
        <source>Open a teacher&apos;s set</source>
        <translation>Abrir una serie del profesor</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>No se puede leer el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>set done: %1 of %2 right at the first try</source>
        <translation>serie terminada: %1 de %2 bien al primer intento</translation>
    </message>
    <message>
        <source>exercise %1 of %2, right at the first try: %3</source>
        <translation>ejercicio %1 de %2, bien al primer intento: %3</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be read: &apos;%2&apos;.</source>
        <translation>No se puede leer el ejercicio %1: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a whole number.</source>
        <translation>Ejercicio %1: &apos;%2&apos; no es un número entero.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a fraction such as 3/4.</source>
        <translation>Ejercicio %1: &apos;%2&apos; no es una fracción como 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a number such as 2, 3/4 or 2 3/4.</source>
        <translation>Ejercicio %1: &apos;%2&apos; no es un número como 2, 3/4 o 2 3/4.</translation>
    </message>
    <message>
        <source>Exercise %1: &apos;%2&apos; is not a decimal number such as 0.35.</source>
        <translation>Ejercicio %1: &apos;%2&apos; no es un número decimal como 0,35.</translation>
    </message>
    <message>
        <source>Exercise %1 has no answer: &apos;%2&apos;.</source>
        <translation>El ejercicio %1 no tiene respuesta: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The set has no exercises.</source>
        <translation>La serie no tiene ejercicios.</translation>
    </message>
    <message>
        <source>The set could not be printed: %1 cannot be opened.</source>
        <translation>No se pudo imprimir la serie: no se puede abrir %1.</translation>
    </message>
    <message>
        <source>The set could not be printed: the pages did not reach %1.</source>
        <translation>No se pudo imprimir la serie: las páginas no llegaron a %1.</translation>
    </message>
    <message>
        <source>print the set as a &amp;worksheet</source>
        <translation>Imprimir la serie como &amp;hoja de ejercicios</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Answers and working</source>
        <translation>Soluciones y procedimiento</translation>
    </message>
    <message>
        <source>Write %1 as an improper fraction.</source>
        <translation>Escribe %1 como fracción impropia.</translation>
    </message>
    <message>
        <source>Write %1 in lowest terms.</source>
        <translation>Simplifica %1 hasta la fracción irreducible.</translation>
    </message>
    <message>
        <source>Write %1 as a decimal number.</source>
        <translation>Escribe %1 como número decimal.</translation>
    </message>
    <message>
        <source>Write %1 as a fraction in lowest terms.</source>
        <translation>Escribe %1 como fracción irreducible.</translation>
    </message>
    <message>
        <source>Write %1 as a mixed number.</source>
        <translation>Escribe %1 como número mixto.</translation>
    </message>
    <message>
        <source>List the factors of %1.</source>
        <translation>Escribe los divisores de %1.</translation>
    </message>
    <message>
        <source>Write %1 as a product of prime factors.</source>
        <translation>Descompón %1 en factores primos.</translation>
    </message>
    <message>
        <source>Find the lowest common multiple of %1 and %2.</source>
        <translation>Halla el mínimo común múltiplo de %1 y %2.</translation>
    </message>
    <message>
        <source>Find the highest common factor of %1 and %2.</source>
        <translation>Halla el máximo común divisor de %1 y %2.</translation>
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
        <translation>&amp;Modo práctica</translation>
    </message>
    <message>
        <source>&amp;hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>The value is right. %1</source>
        <translation>El valor es correcto. %1</translation>
    </message>
    <message>
        <source>The value is right, but it is not written in the form asked for.</source>
        <translation>El valor es correcto, pero no está escrito en la forma pedida.</translation>
    </message>
    <message>
        <source>Not right yet. %1</source>
        <translation>Todavía no es correcto. %1</translation>
    </message>
    <message>
        <source>Not right yet: try again, or ask for a hint.</source>
        <translation>Todavía no es correcto: inténtalo de nuevo o pide una pista.</translation>
    </message>
    <message>
        <source>Not right yet: look again at the %1.</source>
        <translation>Todavía no es correcto: revisa el campo «%1».</translation>
    </message>
    <message>
        <source>Fill in the %1 with a number.</source>
        <translation>Escribe un número en el campo «%1».</translation>
    </message>
    <message>
        <source>The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.</source>
        <translation>Se sumaron o restaron los numeradores y los denominadores por separado: primero lleva las dos fracciones a un denominador común.</translation>
    </message>
    <message>
        <source>The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.</source>
        <translation>Las fracciones se pusieron sobre un denominador común, pero sus numeradores no se multiplicaron por el mismo número que sus denominadores.</translation>
    </message>
    <message>
        <source>The answer is negative: it needs its minus sign.</source>
        <translation>El resultado es negativo: necesita su signo menos.</translation>
    </message>
    <message>
        <source>Only the numerators were multiplied: multiply the denominators as well.</source>
        <translation>Solo se multiplicaron los numeradores: multiplica también los denominadores.</translation>
    </message>
    <message>
        <source>The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.</source>
        <translation>Las partes enteras y las fracciones se multiplicaron por separado: primero escribe cada número mixto como fracción impropia.</translation>
    </message>
    <message>
        <source>To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.</source>
        <translation>Para dividir entre una fracción, multiplica por su inversa: da la vuelta a la segunda fracción.</translation>
    </message>
    <message>
        <source>The first fraction was turned upside down: turn the second fraction upside down instead.</source>
        <translation>Se dio la vuelta a la primera fracción: da la vuelta a la segunda en su lugar.</translation>
    </message>
    <message>
        <source>The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.</source>
        <translation>Se sumó la parte entera al numerador: primero multiplica la parte entera por el denominador y luego suma el numerador.</translation>
    </message>
    <message>
        <source>The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.</source>
        <translation>Se multiplicó la parte entera por el numerador: multiplica la parte entera por el denominador y luego suma el numerador.</translation>
    </message>
    <message>
        <source>Only one part of the fraction was divided: divide the numerator and the denominator by the same number.</source>
        <translation>Solo se dividió una parte de la fracción: divide el numerador y el denominador entre el mismo número.</translation>
    </message>
    <message>
        <source>It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.</source>
        <translation>Todavía no está simplificada al máximo: divide el numerador y el denominador entre su máximo común divisor.</translation>
    </message>
    <message>
        <source>The place value is out by a power of ten: count the digits after the decimal point.</source>
        <translation>El valor posicional está desplazado una potencia de diez: cuenta las cifras después de la coma decimal.</translation>
    </message>
    <message>
        <source>The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.</source>
        <translation>Las cifras después de la coma decimal se usaron como denominador: son décimas, centésimas o milésimas.</translation>
    </message>
    <message>
        <source>The product of the numbers is a common multiple, but not the lowest one.</source>
        <translation>El producto de los números es un múltiplo común, pero no el mínimo.</translation>
    </message>
    <message>
        <source>That is the highest common factor: the lowest common multiple is asked for.</source>
        <translation>Ese es el máximo común divisor: se pide el mínimo común múltiplo.</translation>
    </message>
    <message>
        <source>That is the lowest common multiple: the highest common factor is asked for.</source>
        <translation>Ese es el mínimo común múltiplo: se pide el máximo común divisor.</translation>
    </message>
    <message>
        <source>That is a common factor, but not the highest one.</source>
        <translation>Ese es un divisor común, pero no el máximo.</translation>
    </message>
    <message>
        <source>%1 is a factor too, and it is missing from the list.</source>
        <translation>%1 también es un divisor, y falta en la lista.</translation>
    </message>
    <message>
        <source>%1 is not a factor: it does not divide the number exactly.</source>
        <translation>%1 no es un divisor: no divide exactamente al número.</translation>
    </message>
    <message>
        <source>%1 is not a prime number: it can be divided further.</source>
        <translation>%1 no es un número primo: se puede descomponer más.</translation>
    </message>
    <message>
        <source>These primes multiplied together do not make the number: check how many times each one divides it.</source>
        <translation>Estos números primos multiplicados no dan el número: comprueba cuántas veces lo divide cada uno.</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>primer número</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>segundo número</translation>
    </message>
    <message>
        <source>first number as a fraction</source>
        <translation>primer número como fracción</translation>
    </message>
    <message>
        <source>second number as a fraction</source>
        <translation>segundo número como fracción</translation>
    </message>
    <message>
        <source>unreduced result</source>
        <translation>resultado sin simplificar</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>decimal number as a fraction</source>
        <translation>número decimal como fracción</translation>
    </message>
    <message>
        <source>decimal number as a mixed number</source>
        <translation>número decimal como número mixto</translation>
    </message>
    <message>
        <source>mixed number</source>
        <translation>número mixto</translation>
    </message>
    <message>
        <source>improper fraction</source>
        <translation>fracción impropia</translation>
    </message>
    <message>
        <source>simplified fraction</source>
        <translation>fracción simplificada</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1 half</source>
        <translation>%1 medio</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 medios</translation>
    </message>
    <message>
        <source>%1 third</source>
        <translation>%1 tercio</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 tercios</translation>
    </message>
    <message>
        <source>%1 quarter</source>
        <translation>%1 cuarto</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 cuartos</translation>
    </message>
    <message>
        <source>%1 fifth</source>
        <translation>%1 quinto</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 quintos</translation>
    </message>
    <message>
        <source>%1 sixth</source>
        <translation>%1 sexto</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sextos</translation>
    </message>
    <message>
        <source>%1 seventh</source>
        <translation>%1 séptimo</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 séptimos</translation>
    </message>
    <message>
        <source>%1 eighth</source>
        <translation>%1 octavo</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 octavos</translation>
    </message>
    <message>
        <source>%1 ninth</source>
        <translation>%1 noveno</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 novenos</translation>
    </message>
    <message>
        <source>%1 tenth</source>
        <translation>%1 décimo</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 décimos</translation>
    </message>
    <message>
        <source>%1 eleventh</source>
        <translation>%1 onceavo</translation>
    </message>
    <message>
        <source>%1 elevenths</source>
        <translation>%1 onceavos</translation>
    </message>
    <message>
        <source>%1 twelfth</source>
        <translation>%1 doceavo</translation>
    </message>
    <message>
        <source>%1 twelfths</source>
        <translation>%1 doceavos</translation>
    </message>
    <message>
        <source>times</source>
        <comment>a sign of the working, said</comment>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <comment>a sign of the working, said</comment>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>plus</source>
        <comment>a sign of the working, said</comment>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <comment>a sign of the working, said</comment>
        <translation>menos</translation>
    </message>
    <message>
        <source>equals</source>
        <comment>a sign of the working, said</comment>
        <translation>igual a</translation>
    </message>
    <message>
        <source>is about</source>
        <comment>a sign of the working, said</comment>
        <translation>aproximadamente igual a</translation>
    </message>
    <message>
        <source>over</source>
        <comment>a sign of the working, said</comment>
        <translation>sobre</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>abre paréntesis</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a sign of the working, said</comment>
        <translation>cierra paréntesis</translation>
    </message>
    <message>
        <source>%1 to the power %2</source>
        <translation>%1 elevado a %2</translation>
    </message>
    <message>
        <source>mixed number row</source>
        <translation>fila del número mixto</translation>
    </message>
    <message>
        <source>factors and prime factors</source>
        <translation>divisores y factores primos</translation>
    </message>
    <message>
        <source>decimal number row</source>
        <translation>fila del número decimal</translation>
    </message>
    <message>
        <source>common multiple and divisor</source>
        <translation>mcm y mcd</translation>
    </message>
    <message>
        <source>arithmetic row</source>
        <translation>fila de cálculo</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Whole part times denominator, plus numerator: %1 × %2 + %3 = %4, so %5 = %6.</source>
        <translation>Parte entera por denominador, más numerador: %1 × %2 + %3 = %4, así que %5 = %6.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 remainder %4, so %5 = %6.</source>
        <translation>%1 : %2 = %3 resto %4, así que %5 = %6.</translation>
    </message>
    <message>
        <source>The whole part counts with its own sign: %1 = (%2 × %3 + %4)/%3 = %5.</source>
        <translation>La parte entera conserva su signo: %1 = (%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>The minus sign of the whole part makes the whole mixed number negative: %1 = -(%2 × %3 + %4)/%3 = %5.</source>
        <translation>El signo menos de la parte entera hace negativo todo el número mixto: %1 = -(%2 × %3 + %4)/%3 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2: a fraction keeps its sign on the top, so top and bottom change sign.</source>
        <translation>%1 = %2: una fracción lleva su signo en el numerador, así que el numerador y el denominador cambian de signo.</translation>
    </message>
    <message>
        <source>%1 lies between -1 and 1, so its whole part is 0.</source>
        <translation>%1 está entre -1 y 1, así que la parte entera del número mixto es 0.</translation>
    </message>
    <message>
        <source>The greatest common divisor of %1 and %2 is %3.</source>
        <translation>El máximo común divisor (mcd) de %1 y %2 es %3.</translation>
    </message>
    <message>
        <source>%1 = %3: top and bottom were divided by %2.</source>
        <translation>%1 = %3: el numerador y el denominador se dividieron entre %2.</translation>
    </message>
    <message>
        <source>%1 is already in lowest terms.</source>
        <translation>%1 ya es una fracción irreducible.</translation>
    </message>
    <message>
        <source>As a decimal: %1 ÷ %2 = %3.</source>
        <translation>Como número decimal: %1 : %2 = %3.</translation>
    </message>
    <message>
        <source>The number is written in exponent notation: %1 × 10 to the power %2, which is %3.</source>
        <translation>El número está escrito con una potencia de 10: %1 × 10 elevado a %2, que es %3.</translation>
    </message>
    <message>
        <source>By place value, %1 = %2.</source>
        <translation>Según el valor posicional de las cifras, %1 = %2.</translation>
    </message>
    <message>
        <source>The number has more digits than the calculator keeps, so it works with the nearest number it can hold, %1.</source>
        <translation>El número tiene más cifras de las que guarda la calculadora, así que trabaja con el número más cercano que puede guardar: %1.</translation>
    </message>
    <message>
        <source>The calculator holds %1 as a nearby binary number; the smallest whole number that makes it whole when multiplied by it is %2, which gives %3.</source>
        <translation>La calculadora guarda %1 como un número binario muy cercano; el menor número entero por el que hay que multiplicarlo para obtener un número entero es %2, lo que da %3.</translation>
    </message>
    <message>
        <source>%1 is a whole number, so as a fraction it is %1/1.</source>
        <translation>%1 es un número entero, así que como fracción es %1/1.</translation>
    </message>
    <message>
        <source>Trying 1, 2, 3 and so on as factors of %1, each factor found gives a pair: %2.</source>
        <translation>Probando 1, 2, 3, etc. como divisores de %1, cada divisor encontrado da una pareja: %2.</translation>
    </message>
    <message>
        <source>The search stops before %1, because %1 × %1 is more than %2: a larger factor would pair with a smaller one already found.</source>
        <translation>La búsqueda se detiene antes de %1, porque %1 × %1 es mayor que %2: un divisor mayor formaría pareja con uno menor ya encontrado.</translation>
    </message>
    <message>
        <source>So the factors of %1 are %2.</source>
        <translation>Así que los divisores de %1 son %2.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so every whole number is a factor of 0.</source>
        <translation>0 es múltiplo de cualquier número entero, así que todo número entero es divisor de 0.</translation>
    </message>
    <message>
        <source>%1 is a prime number: its only factors are 1 and %1.</source>
        <translation>%1 es un número primo: sus únicos divisores son 1 y %1.</translation>
    </message>
    <message>
        <source>Divide by the smallest prime that divides the number, again and again, until 1 is left.</source>
        <translation>Divide una y otra vez entre el menor número primo que divide al número, hasta que quede 1.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3.</source>
        <translation>%1 : %2 = %3.</translation>
    </message>
    <message>
        <source>%1 is too large for a ladder by hand; these are the primes the calculator found, each shown to divide it.</source>
        <translation>%1 es demasiado grande para descomponerlo a mano; estos son los números primos que encontró la calculadora, cada uno con la división que muestra que divide al número.</translation>
    </message>
    <message>
        <source>%2 divides %1: %1 ÷ %2 = %3.</source>
        <translation>%1 es divisible entre %2: %1 : %2 = %3.</translation>
    </message>
    <message>
        <source>So %1 = %2.</source>
        <translation>Así que %1 = %2.</translation>
    </message>
    <message>
        <source>Written with powers: %1 = %2.</source>
        <translation>Con potencias: %1 = %2.</translation>
    </message>
    <message>
        <source>1 has no prime factors.</source>
        <translation>1 no tiene factores primos.</translation>
    </message>
    <message>
        <source>0 has no prime factors: every whole number divides 0, so no product of primes makes it.</source>
        <translation>0 no tiene factores primos: 0 es múltiplo de cualquier número entero, así que ningún producto de números primos da 0.</translation>
    </message>
    <message>
        <source>Multiples of %1: %2.</source>
        <translation>Múltiplos de %1: %2.</translation>
    </message>
    <message>
        <source>The first multiple in both lists is %1.</source>
        <translation>El primer múltiplo que está en las dos listas es %1.</translation>
    </message>
    <message>
        <source>In prime factors, %1 = %2.</source>
        <translation>En factores primos, %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1 = %2.</source>
        <translation>Factores primos comunes y no comunes elevados al mayor exponente: %1 = %2.</translation>
    </message>
    <message>
        <source>Each prime at its highest power: %1, which is %2 written with 15 significant digits.</source>
        <translation>Cada número primo con su mayor potencia: %1, que es %2 escrito con 15 cifras significativas.</translation>
    </message>
    <message>
        <source>The window writes %1 with 15 significant digits: %2.</source>
        <translation>La ventana escribe %1 con 15 cifras significativas: %2.</translation>
    </message>
    <message>
        <source>The only multiple of 0 is 0, so the lowest common multiple of %1 and %2 is %3.</source>
        <translation>El único múltiplo de 0 es 0, así que el mínimo común múltiplo (mcm) de %1 y %2 es %3.</translation>
    </message>
    <message>
        <source>%1 = %2 × %3 + %4</source>
        <translation>%1 = %2 × %3 + %4</translation>
    </message>
    <message>
        <source>The last remainder that is not 0 is %1: it is the greatest common divisor.</source>
        <translation>El último resto que no es 0 es %1: es el máximo común divisor (mcd).</translation>
    </message>
    <message>
        <source>Each prime the two have in common, at its lowest power: %1 = %2.</source>
        <translation>Factores primos comunes elevados al menor exponente: %1 = %2.</translation>
    </message>
    <message>
        <source>%1 and %2 have no prime factor in common, so their greatest common divisor is %3.</source>
        <translation>%1 y %2 no tienen ningún factor primo en común, así que su máximo común divisor (mcd) es %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so the greatest common divisor of %1 and %2 is %3.</source>
        <translation>0 es múltiplo de cualquier número entero, así que el máximo común divisor (mcd) de %1 y %2 es %3.</translation>
    </message>
    <message>
        <source>Every whole number divides 0, so 0 and 0 have no greatest common divisor: any number but 0 divides both.</source>
        <translation>0 es múltiplo de cualquier número entero, así que 0 y 0 no tienen máximo común divisor (mcd): cualquier número menos 0 divide a los dos.</translation>
    </message>
    <message>
        <source>The common denominator is the lowest common multiple of %1 and %2, which is %3.</source>
        <translation>El denominador común es el mínimo común múltiplo (mcm) de %1 y %2, que es %3.</translation>
    </message>
    <message>
        <source>%1 = %2: top and bottom were multiplied by %3.</source>
        <translation>%1 = %2: el numerador y el denominador se multiplicaron por %3.</translation>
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
        <translation>Numerador por numerador y denominador por denominador: %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>Dividing by a fraction is multiplying by its reciprocal: %1 ÷ %2 = %1 × %3.</source>
        <translation>Dividir entre una fracción es multiplicar por su inversa: %1 : %2 = %1 × %3.</translation>
    </message>
    <message>
        <source>Not every input is a whole number, so the window works with decimal values: it searches for the common denominator and the reduction, and rounds to 15 significant digits.</source>
        <translation>No todos los datos son números enteros, así que la ventana trabaja con valores decimales: busca el denominador común y la simplificación, y redondea a 15 cifras significativas.</translation>
    </message>
    <message>
        <source>Dividing by 0 is refused: no number times 0 gives anything but 0.</source>
        <translation>No se puede dividir entre 0: cualquier número por 0 da 0.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for a whole number.</source>
        <translation>Aún no hay procedimiento: esta sección espera un número entero.</translation>
    </message>
    <message>
        <source>There is no working yet: the section is waiting for its inputs.</source>
        <translation>Aún no hay procedimiento: esta sección espera sus datos.</translation>
    </message>
    <message>
        <source>There is no working: the calculation failed.</source>
        <translation>No hay procedimiento: el cálculo falló.</translation>
    </message>
    <message>
        <source>There is no working: the numbers are too large to work with exactly.</source>
        <translation>No hay procedimiento: los números son demasiado grandes para calcular con exactitud.</translation>
    </message>
    <message>
        <source>As a decimal, rounded: %1 ÷ %2 ≈ %3.</source>
        <translation>Como número decimal, redondeado: %1 : %2 ≈ %3.</translation>
    </message>
    <message>
        <source>By listing multiples:</source>
        <translation>Por listas de múltiplos:</translation>
    </message>
    <message>
        <source>By listing factors:</source>
        <translation>Por listas de divisores:</translation>
    </message>
    <message>
        <source>By prime factors:</source>
        <translation>Por factores primos:</translation>
    </message>
    <message>
        <source>Another way, quicker for large numbers: Euclid&apos;s algorithm, dividing with remainder until the remainder is 0.</source>
        <translation>Otra forma, más rápida con números grandes: el algoritmo de Euclides, dividir con resto hasta que el resto sea 0.</translation>
    </message>
    <message>
        <source>Factors of %1: %2.</source>
        <translation>Divisores de %1: %2.</translation>
    </message>
    <message>
        <source>The largest number in both lists is %1.</source>
        <translation>El mayor número de las dos listas es %1.</translation>
    </message>
    <message>
        <source>×</source>
        <comment>the sign between the numbers of a product</comment>
        <translation>×</translation>
    </message>
</context>
</TS>
