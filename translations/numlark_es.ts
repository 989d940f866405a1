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
        <translation>salir</translation>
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
        <source>out of date: </source>
        <translation>desactualizado: </translation>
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
        <translation>&amp;acerca de</translation>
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
        <translation>&amp;versión 7.0</translation>
    </message>
    <message>
        <source>user &amp;guide</source>
        <translation>&amp;guía de uso</translation>
    </message>
    <message>
        <source>&amp;language</source>
        <translation>&amp;idioma</translation>
    </message>
    <message>
        <source>&amp;print screen</source>
        <translation>&amp;imprimir pantalla</translation>
    </message>
    <message>
        <source>print &amp;options</source>
        <translation>&amp;opciones de impresión</translation>
    </message>
    <message>
        <source>&amp;print</source>
        <translation>&amp;imprimir</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;salir</translation>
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
        <translation>entre</translation>
    </message>
    <message>
        <source>nee jy mag nie</source>
        <translation>no se puede dividir entre 0</translation>
    </message>
    <message>
        <source>enigiets behalwe 0</source>
        <translation>todo menos 0</translation>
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
        <source>The calculation could not be completed: </source>
        <translation>No se pudo terminar el cálculo: </translation>
    </message>
    <message>
        <source>the calculation failed: </source>
        <translation>el cálculo falló: </translation>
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
</context>
</TS>
