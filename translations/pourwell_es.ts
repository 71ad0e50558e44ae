<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/appearance/AboutWindow.cpp" line="+44"/>
        <source>This program is protected by copyright law. Copying, selling or passing on this program or any part of it without the written permission of </source>
        <translation>Este programa está protegido por la ley de derechos de autor. La copia, venta o cesión de este programa o de cualquier parte de él sin el permiso por escrito de </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> is not allowed and may lead to claims for damages and to criminal prosecution.</source>
        <translation> no está permitida y puede dar lugar a reclamaciones por daños y a acciones penales.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pourwell logo</source>
        <translation>Logotipo de Pourwell</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Version </source>
        <translation> versión </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>AddDrinkWindow</name>
    <message>
        <location filename="../src/editing/AddDrinkWindow.cpp" line="+10"/>
        <source>Add Drink</source>
        <translation>Añadir bebida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BarArchive</name>
    <message>
        <location filename="../src/safekeeping/BarArchive.cpp" line="+205"/>
        <source>%1 holds two files named &quot;%2&quot;; nothing was read.</source>
        <translation>%1 contiene dos archivos llamados «%2»; no se ha leído nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a readable bar archive: %2.</source>
        <translation>%1 no es un archivo de bar legible: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds more than %2 files; a bar archive holds fewer.</source>
        <translation>%1 contiene más de %2 archivos; un archivo de bar contiene menos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds a file named &quot;%2&quot;, which would land outside the archive&apos;s folders; nothing was read.</source>
        <translation>%1 contiene un archivo llamado «%2», que quedaría fuera de las carpetas del archivo; no se ha leído nada.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is missing from the archive.</source>
        <translation>Falta %1 en el archivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is encrypted; it reads only with its passphrase.</source>
        <translation>%1 está cifrado; solo se lee con su frase de contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passphrase given does not open %1; nothing was read.</source>
        <translation>La frase de contraseña dada no abre %1; no se leyó nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+42"/>
        <source>%1 unpacks to more than a bar archive may hold; nothing was read.</source>
        <translation>%1 se descomprime en más de lo que puede contener un archivo de bar; no se ha leído nada.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>%1: %2 is not readable JSON (%3).</source>
        <translation>%1: %2 no es JSON legible (%3).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 holds more than %2 slideshow pictures; nothing was read.</source>
        <translation>%1 contiene más de %2 imágenes de la presentación; no se leyó nada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no name, or one longer than 255 characters.</source>
        <translation>%1 no tiene nombre, o tiene uno de más de 255 caracteres.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 has a strength that is not a number from 0 to 100.</source>
        <translation>%1 tiene una graduación que no es un número de 0 a 100.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: a color scheme</source>
        <translation>%1: una combinación de colores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 names a slideshow picture &quot;%3&quot; that is no plain file name.</source>
        <translation>%1: %2 nombra una imagen de la presentación «%3» que no es un nombre de archivo simple.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2%3 is no picture.</source>
        <translation>%1: %2%3 no es una imagen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+13"/>
        <location line="+8"/>
        <location line="+12"/>
        <source>%1 cannot be written: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be made private to you.</source>
        <translation>%1 no puede quedar solo para usted.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+35"/>
        <source>%1 is no bar archive: it has no %2.</source>
        <translation>%1 no es un archivo de bar: no tiene %2.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is no bar archive: its %2 names another format.</source>
        <translation>%1 no es un archivo de bar: su %2 indica otro formato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is no bar archive: its %2 gives no format version.</source>
        <translation>%1 no es un archivo de bar: su %2 no indica ninguna versión de formato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was written by a newer version of the program (bar format %2); this one reads format %3.</source>
        <translation>%1 lo escribió una versión más reciente del programa (formato de bar %2); esta lee el formato %3.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>1 drink</source>
        <translation>1 bebida</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%Ln drinks</source>
        <translation>
            <numerusform>%Ln bebida</numerusform>
            <numerusform>%Ln bebidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 ingredient</source>
        <translation>1 ingrediente</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln ingredients</source>
        <translation>
            <numerusform>%Ln ingrediente</numerusform>
            <numerusform>%Ln ingredientes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 favorite</source>
        <translation>1 favorita</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln favorites</source>
        <translation>
            <numerusform>%Ln favorita</numerusform>
            <numerusform>%Ln favoritas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 color scheme</source>
        <translation>1 combinación de colores</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln color schemes</source>
        <translation>
            <numerusform>%Ln combinación de colores</numerusform>
            <numerusform>%Ln combinaciones de colores</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 slideshow picture</source>
        <translation>1 imagen de presentación</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln slideshow pictures</source>
        <translation>
            <numerusform>%Ln imagen de presentación</numerusform>
            <numerusform>%Ln imágenes de presentación</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 (%3 in stock, %4 on the shopping list), %5, %6 and %7</source>
        <translation>%1, %2 (%3 en inventario, %4 en la lista de la compra), %5, %6 y %7</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, written by %1</source>
        <translation>, escrito por %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>No room for the new bar beside %1: %2</source>
        <translation>No hay sitio para el nuevo bar junto a %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The bar&apos;s slideshow pictures cannot be written: %1</source>
        <translation>Las imágenes de la presentación del bar no se pueden escribir: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bar is in place, but its slideshow pictures are not: %1</source>
        <translation>El bar está en su sitio, pero sus imágenes de presentación no: %1</translation>
    </message>
</context>
<context>
    <name>BloodAlcohol</name>
    <message>
        <location filename="../src/tools/BloodAlcohol.cpp" line="+79"/>
        <source>Slight mood changes</source>
        <translation>Ligeros cambios de humor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legally drunk, deterioration of reaction time and control.</source>
        <translation>Ebrio según la ley; empeoran el tiempo de reacción y el control.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Impaired balance, movement, and coordination. Difficulty standing, walking, talking.</source>
        <translation>Equilibrio, movimiento y coordinación alterados. Dificultad para estar de pie, caminar, hablar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decreased pain and sensation. Erratic emotions.</source>
        <translation>Menos dolor y sensibilidad. Emociones erráticas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diminished reflexes. Semi-consciousness. </source>
        <translation>Reflejos disminuidos. Semiinconsciencia. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loss of consciousness. Very limited reflexes. Anesthetic effects. </source>
        <translation>Pérdida del conocimiento. Reflejos muy limitados. Efectos anestésicos. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Death from respiratory arrest</source>
        <translation>Muerte por paro respiratorio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You are completely sober</source>
        <translation>Está completamente sobrio</translation>
    </message>
</context>
<context>
    <name>BloodAlcoholWindow</name>
    <message>
        <location filename="../src/tools/BloodAlcoholWindow.cpp" line="+63"/>
        <location line="+10"/>
        <source>Calculate Blood Alcohol Level</source>
        <translation>Calcular alcohol en sangre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number Of Drinks:</source>
        <translation>Número de bebidas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hours Since First Drink:</source>
        <translation>Horas desde la primera bebida:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BAL:</source>
        <translation>Alcoholemia:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 oz Beer, 5 oz wine, or 1.25 oz hard liquor</source>
        <translation>12 oz de cerveza, 5 oz de vino o 1,25 oz de licor fuerte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This should be used as an estimate.  If you drink and need to drive have a designated driver.</source>
        <translation>Esto es solo una estimación.  Si bebe y tiene que conducir, busque un conductor designado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The result is a rough estimate and no guide to whether anyone can drive safely.</source>
        <translation>El resultado es una estimación aproximada y no indica si alguien puede conducir con seguridad.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pounds or kilograms</source>
        <translation>Libras o kilogramos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Please enter the weight as a number greater than zero.</source>
        <translation>Introduzca el peso como un número mayor que cero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter the number of drinks as a number of zero or more.</source>
        <translation>Introduzca el número de copas como un número de cero o más.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the hours since the first drink as a number of zero or more.</source>
        <translation>Introduzca las horas desde la primera copa como un número de cero o más.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drinks Had</source>
        <translation>Copas tomadas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drink name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drink had</source>
        <translation>Copa tomada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many</source>
        <translation>Cuántas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drinks had</source>
        <translation>Copas tomadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With drinks listed here, the alcohol their recipes hold counts in place of the number of drinks.</source>
        <translation>Con bebidas en esta lista, cuenta el alcohol de sus recetas en lugar del número de copas.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 oz</source>
        <translation>%1 oz</translation>
    </message>
</context>
<context>
    <name>BuyNextWindow</name>
    <message>
        <location filename="../src/planning/BuyNextWindow.cpp" line="+38"/>
        <source>Brings most drinks one step closer:</source>
        <translation>Acerca más bebidas a un paso:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What To Buy Next</source>
        <translation>Qué comprar ahora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ingredients that complete a drink</source>
        <translation>Ingredientes que completan una bebida</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ingredients that bring drinks closer</source>
        <translation>Ingredientes que acercan bebidas</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Completes</source>
        <translation>Completa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two away</source>
        <translation>Faltan dos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add to Shopping List</source>
        <translation>&amp;Añadir a la lista de la compra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No single ingredient would complete another drink.</source>
        <translation>Ningún ingrediente por sí solo completaría otra bebida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 ingredient would complete at least one more drink%1. Open it to see its drinks.</source>
        <translation>1 ingrediente completaría al menos una bebida más%1. Ábralo para ver sus bebidas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ingredients would each complete at least one more drink%2. Open one to see its drinks.</source>
        <translation>%1 ingredientes completarían cada uno al menos una bebida más%2. Abra uno para ver sus bebidas.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source> (substitutes count as in stock)</source>
        <translation> (los sustitutos cuentan como en inventario)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select the ingredients to add first.</source>
        <translation>Seleccione primero los ingredientes que desea añadir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added to the shopping list: %1.</source>
        <translation>Añadido a la lista de la compra: %1.</translation>
    </message>
</context>
<context>
    <name>CipherUpgrade</name>
    <message>
        <location filename="../src/platform/CipherUpgrade.cpp" line="+38"/>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 could not be created.</source>
        <translation>No se pudo crear el archivo %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file rewritten in the new format did not read back whole.</source>
        <translation>El archivo reescrito en el formato nuevo no se pudo volver a leer entero.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file rewritten in the new format could not take the old one&apos;s place.</source>
        <translation>El archivo reescrito en el formato nuevo no pudo ocupar el lugar del antiguo.</translation>
    </message>
</context>
<context>
    <name>ColorWindow</name>
    <message>
        <location filename="../src/appearance/ColorWindow.cpp" line="+75"/>
        <source>Color Scheme</source>
        <translation>Combinación de colores</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;itles</source>
        <translation>Tít&amp;ulos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B&amp;uttons</source>
        <translation>&amp;Botones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;List/Text Boxes</source>
        <translation>&amp;Listas/cuadros de texto</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Reset To Default</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Color scheme</source>
        <translation>Combinación de colores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Color Scheme</source>
        <translation>Elegir combinación de colores</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Scheme name</source>
        <translation>Nombre de la combinación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save Scheme</source>
        <translation>&amp;Guardar combinación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLineTools.cpp" line="+67"/>
        <source>Backed up to %1</source>
        <translation>Copia guardada en %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restored %1; the recipes it replaced are backed up in %2</source>
        <translation>%1 restaurado; las recetas sustituidas están guardadas en %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was restored</source>
        <translation>no se ha restaurado nada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bar is in %1</source>
        <translation>El bar está en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not encrypted: anyone who can read it can read your recipes and notes (POURWELL_BAR_PASSPHRASE encrypts it).</source>
        <translation>No está cifrado: quien pueda leerlo puede leer sus recetas y notas (POURWELL_BAR_PASSPHRASE lo cifra).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is encrypted with the passphrase in POURWELL_BAR_PASSPHRASE.</source>
        <translation>Está cifrado con la frase de contraseña de POURWELL_BAR_PASSPHRASE.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is encrypted: give its passphrase in POURWELL_BAR_PASSPHRASE or on a terminal</source>
        <translation>%1 está cifrado: dé su frase de contraseña en POURWELL_BAR_PASSPHRASE o en un terminal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2</source>
        <translation>%1 contiene %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bar is in place; the recipes it replaced are backed up in %1</source>
        <translation>El bar está en su sitio; las recetas sustituidas están guardadas en %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the bar was not imported</source>
        <translation>el bar no se ha importado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is no format &quot;%1&quot;; the formats are jsonld, csv, xml and html (read only)</source>
        <translation>no existe el formato «%1»; los formatos son jsonld, csv, xml y html (solo lectura)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--import needs at least one drink file</source>
        <translation>--import necesita al menos un archivo de bebidas</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>nothing was imported</source>
        <translation>no se ha importado nada</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the availability index lists other drinks than the recipes and the stock give</source>
        <translation>el índice de disponibilidad lista otras bebidas de las que dan las recetas y las existencias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The views&apos; stored flags agree with the recipes and the stock.</source>
        <translation>Las marcas guardadas de las vistas coinciden con las recetas y el inventario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>what drink %1 lacks from the stock is stored wrongly</source>
        <translation>lo que le falta a la bebida %1 del inventario está mal guardado</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n drinks&apos; stored needs disagree with the recipes; they will be worked out afresh.</source>
        <translation>
            <numerusform>Las necesidades guardadas de %n bebida no coinciden con su receta; se calcularán de nuevo.</numerusform>
            <numerusform>Las necesidades guardadas de %n bebidas no coinciden con las recetas; se calcularán de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n drinks&apos; indexed words disagree with their names and directions; the index will be built afresh.</source>
        <translation>
            <numerusform>Las palabras indexadas de %n bebida no coinciden con su nombre y preparación; el índice se reconstruirá.</numerusform>
            <numerusform>Las palabras indexadas de %n bebidas no coinciden con sus nombres y preparaciones; el índice se reconstruirá.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n drinks&apos; stored strengths disagree with their recipes; they will be worked out afresh.</source>
        <translation>
            <numerusform>La graduación guardada de %n bebida no coincide con su receta; se calculará de nuevo.</numerusform>
            <numerusform>Las graduaciones guardadas de %n bebidas no coinciden con sus recetas; se calcularán de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>%n stored flags disagree with the recipes; their views will be worked out afresh.</source>
        <translation>
            <numerusform>%n marca guardada no coincide con las recetas; su vista se calculará de nuevo.</numerusform>
            <numerusform>%n marcas guardadas no coinciden con las recetas; sus vistas se calcularán de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-34"/>
        <source>the words of drink %1 are indexed wrongly</source>
        <translation>las palabras de la bebida %1 están mal indexadas</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>--on-conflict takes skip, rename or replace, not &quot;%1&quot;</source>
        <translation>--on-conflict admite skip, rename o replace, no «%1»</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the strength of drink %1 is stored wrongly</source>
        <translation>la graduación de la bebida %1 está mal guardada</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>drink %1 (%2) is flagged wrongly</source>
        <translation>la bebida %1 (%2) está mal marcada</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--list takes one of: %1</source>
        <translation>--list admite uno de: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--export needs at least one drink name, or --all</source>
        <translation>--export necesita al menos un nombre de bebida, o --all</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is no drink named &quot;%1&quot;</source>
        <translation>no hay ninguna bebida llamada «%1»</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>in stock: %1</source>
        <translation>en inventario: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no ingredient is named &quot;%1&quot;</source>
        <translation>ningún ingrediente se llama «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the stock is unchanged</source>
        <translation>el inventario no ha cambiado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no list &quot;%1&quot;; the lists are stock and shopping</source>
        <translation>no existe la lista «%1»; las listas son stock y shopping</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+45"/>
        <source>Usage: pourwell [options]
       pourwell --import FILE... [--format jsonld|html|xml] [--on-conflict skip|rename|replace]
       pourwell --export NAME... | --all [--format jsonld|csv|xml] [-o FILE]
       pourwell --import-stock FILE.csv
       pourwell --export-list stock|shopping [-o FILE]
       pourwell --export-bar FILE.zip | --import-bar FILE.zip
       pourwell --list VIEW
       pourwell --check
       pourwell --backup FILE
       pourwell --restore FILE
</source>
        <translation>Uso: pourwell [opciones]
     pourwell --import ARCHIVO... [--format jsonld|html|xml] [--on-conflict skip|rename|replace]
     pourwell --export NOMBRE... | --all [--format jsonld|csv|xml] [-o ARCHIVO]
     pourwell --import-stock ARCHIVO.csv
     pourwell --export-list stock|shopping [-o ARCHIVO]
     pourwell --export-bar ARCHIVO.zip | --import-bar ARCHIVO.zip
     pourwell --list VISTA
     pourwell --check
     pourwell --backup ARCHIVO
     pourwell --restore ARCHIVO
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>  -h, --help         Show this help.
  -v, --version      Show the version.
  --import FILE...   Merge drink files, schema.org recipe files (JSON-LD) or saved web pages
                     (HTML) into the recipes, without a window. A bad file changes nothing
                     (exit status 1).
  --on-conflict WHAT With --import, for a drink whose name exists: skip it (the default),
                     rename it (&quot;PALOMA (2)&quot;) or replace the existing drink.
  --export NAME...   Write the named drinks as one drink file (UTF-8) to standard output.
  --all              With --export: every drink.
  --format FORMAT    jsonld (schema.org recipes), html (saved web pages, for import), csv (the
                     drink list, for export) or xml (drink files). Without it the files&apos;
                     extension decides: .json and .jsonld are JSON-LD, .html and .htm web
                     pages, .csv CSV, others drink files.
  -o, --output FILE  With --export or --export-list: write to FILE instead of standard output.
  --import-stock FILE
                     Put the ingredients a CSV file names, one a row, into the stock. Names no
                     ingredient has are printed (exit status 1), not created.
  --export-list LIST Write the stock or the shopping list (stock, shopping) as CSV.
  --export-bar FILE  Write the whole bar to one .zip archive: drinks, ingredients with their
                     stock and shopping marks, favorites, color schemes, slideshow pictures.
  --import-bar FILE  Print what a bar archive holds, then replace the whole bar with it; the
                     recipes it replaces are backed up first into the Backups folder.
  --list VIEW        Print the drinks of a view, one a line, as the window lists them: all,
                     favorites, can-make, non-alcoholic or non-alcoholic-can-make.
  --check            Work the can-make and non-alcoholic views out afresh and compare them with
                     what is stored; a disagreement is named (exit status 1) and mended.
  --backup FILE      Write a whole copy of the recipes, encrypted as they are, to FILE.
  --restore FILE     Replace the recipes with those of a backup; the recipes it replaces are
                     backed up first into the Backups folder.
  --lang LANGUAGE    Speak this language (de, es, en) instead of the system&apos;s.

Protected recipes open with the passphrase in POURWELL_PASSPHRASE, or one asked on the terminal.
Bar archives are encrypted with the passphrase in POURWELL_BAR_PASSPHRASE when it is set; an
encrypted one opens with it, or with one asked on the terminal.
Without a command Pourwell opens its window, which needs a graphical session.
</source>
        <translation>  -h, --help           Mostrar esta ayuda.
  -v, --version        Mostrar la versión.
  --import ARCHIVO...  Incorporar archivos de bebidas, de recetas schema.org (JSON-LD) o páginas
                       web guardadas (HTML) a las recetas, sin ventana. Un archivo erróneo no
                       cambia nada (estado de salida 1).
  --on-conflict QUÉ    Con --import, para una bebida cuyo nombre ya existe: skip (omitirla, por
                       defecto), rename (cambiarle el nombre, «PALOMA (2)») o replace (sustituir
                       la bebida existente).
  --export NOMBRE...   Escribir las bebidas nombradas como un archivo de bebidas (UTF-8) en la
                       salida estándar.
  --all                Con --export: todas las bebidas.
  --format FORMATO     jsonld (recetas schema.org), html (páginas web guardadas, para importar), csv
                       (la lista de bebidas, para exportar) o xml (archivos de bebidas). Sin él
                       decide la extensión: .json y .jsonld son JSON-LD, .html y .htm páginas
                       web, .csv es CSV y el resto, archivos de bebidas.
  -o, --output ARCHIVO Con --export o --export-list: escribir en ARCHIVO en lugar de en la salida
                       estándar.
  --import-stock ARCHIVO
                       Poner en el inventario los ingredientes que nombra un archivo CSV, uno por
                       fila. Los nombres que no tiene ningún ingrediente se muestran (estado de
                       salida 1) y no se crean.
  --export-list LISTA  Escribir el inventario o la lista de la compra (stock, shopping) como CSV.
  --export-bar ARCHIVO Escribir todo el bar en un archivo .zip: bebidas, ingredientes con sus
                       marcas de inventario y de compra, favoritas, combinaciones de colores e
                       imágenes de la presentación.
  --import-bar ARCHIVO Mostrar lo que contiene un archivo de bar y sustituir todo el bar por él;
                       antes se guarda una copia de las recetas sustituidas en la carpeta Backups.
  --list VISTA         Mostrar las bebidas de una vista, una por línea, como las muestra la
                       ventana: all, favorites, can-make, non-alcoholic o non-alcoholic-can-make.
  --check              Calcular de nuevo las vistas de bebidas posibles y sin alcohol y compararlas
                       con lo guardado; una discrepancia se indica (estado de salida 1) y se
                       corrige.
  --backup ARCHIVO     Escribir en ARCHIVO una copia completa de las recetas, cifradas tal como
                       están.
  --restore ARCHIVO    Sustituir las recetas por las de una copia de seguridad; antes se guarda una
                       copia de las recetas sustituidas en la carpeta Backups.
  --lang IDIOMA        Hablar este idioma (de, es, en) en lugar del del sistema.

Las recetas protegidas se abren con la frase de contraseña de POURWELL_PASSPHRASE o con una que
se pide en el terminal. Los archivos de bar se cifran con la frase de contraseña de
POURWELL_BAR_PASSPHRASE cuando está definida; uno cifrado se abre con ella o con una que se pide
en el terminal. Sin un comando, Pourwell abre su ventana, que necesita una sesión gráfica.
</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Try &apos;pourwell --help&apos;.</source>
        <translation>Pruebe &apos;pourwell --help&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A bartender&apos;s companion: recipes, bar stock and shopping list.</source>
        <translation>El compañero del bartender: recetas, inventario del bar y lista de la compra.</translation>
    </message>
</context>
<context>
    <name>ConflictQuestion</name>
    <message numerus="yes">
        <location filename="../src/windows/ConflictQuestion.cpp" line="+26"/>
        <source>and %Ln more</source>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your recipes have a drink named %1 already.</source>
        <translation>Sus recetas ya tienen una bebida llamada %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your recipes have drinks of these names already: %1.</source>
        <translation>Sus recetas ya tienen bebidas con estos nombres: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skip it, import it under a new name, or replace yours?</source>
        <translation>¿Omitirla, importarla con otro nombre o sustituir la suya?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip them, import them under new names, or replace yours?</source>
        <translation>¿Omitirlas, importarlas con otros nombres o sustituir las suyas?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import Under a &amp;New Name</source>
        <translation>Importar con otro &amp;nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace</source>
        <translation>&amp;Sustituir</translation>
    </message>
</context>
<context>
    <name>ConversionWindow</name>
    <message>
        <location filename="../src/tools/ConversionWindow.cpp" line="+22"/>
        <source>Conversion Calculator</source>
        <translation>Calculadora de conversión</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Amount to convert</source>
        <translation>Cantidad a convertir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converted amount</source>
        <translation>Cantidad convertida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Non-numeric character entered</source>
        <translation>Se ha introducido un carácter no numérico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Invalid Input</source>
        <translation>Entrada no válida</translation>
    </message>
</context>
<context>
    <name>DBLib</name>
    <message>
        <location filename="../src/store/DBLib.cpp" line="+64"/>
        <source>The file exists already.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>drink</source>
        <comment>what has no number left</comment>
        <translation>bebidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recipe database holds the largest %1 number there can be; no new %1 can be added.</source>
        <translation>La base de recetas ha llegado al número más alto posible para %1; no se pueden añadir más %1.</translation>
    </message>
    <message>
        <location filename="../src/store/DBLibRecordWriter.cpp" line="+63"/>
        <source>ingredient</source>
        <comment>what has no number left</comment>
        <translation>ingredientes</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../src/platform/DataFolder.cpp" line="+100"/>
        <source>The data folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta de datos %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>DrinkDetail</name>
    <message>
        <location filename="../src/store/DrinkDetail.cpp" line="+90"/>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
</context>
<context>
    <name>DrinkFileImport</name>
    <message>
        <location filename="../src/exchange/DrinkFileImport.cpp" line="+70"/>
        <source>1 drink added</source>
        <translation>1 bebida añadida</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln drinks added</source>
        <translation>
            <numerusform>%Ln bebida añadida</numerusform>
            <numerusform>%Ln bebidas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln skipped because a drink of the same name exists</source>
        <translation>
            <numerusform>%Ln omitida porque ya existe una bebida con ese nombre</numerusform>
            <numerusform>%Ln omitidas porque ya existen bebidas con esos nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln of them under a new name</source>
        <translation>
            <numerusform>%Ln de ellas con otro nombre</numerusform>
            <numerusform>%Ln de ellas con otros nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln of them in place of a drink of the same name</source>
        <translation>
            <numerusform>%Ln de ellas en lugar de una bebida del mismo nombre</numerusform>
            <numerusform>%Ln de ellas en lugar de bebidas del mismo nombre</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 as %2</source>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taken as bottles the bar has: %1.</source>
        <translation>Tomadas como botellas del bar: %1.</translation>
    </message>
</context>
<context>
    <name>DrinkFileReader</name>
    <message>
        <location filename="../src/exchange/DrinkFileReader.cpp" line="+95"/>
        <source>%1 is not valid UTF-8 text.</source>
        <translation>%1 no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is written in the encoding &quot;%2&quot;, which Pourwell cannot read.</source>
        <translation>%1 está escrito en la codificación «%2», que Pourwell no sabe leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds bytes that mean nothing in its encoding.</source>
        <translation>%1 contiene bytes que no significan nada en su codificación.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1: the glass type of &quot;%2&quot; is not a glass number.</source>
        <translation>%1: el tipo de vaso de «%2» no es un número de vaso.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no &lt;%2&gt; element.</source>
        <translation>%1 no tiene elemento &lt;%2&gt;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: its picture is not named as the exchange names pictures.</source>
        <translation>%1: su imagen no tiene un nombre como los que da el intercambio a las imágenes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: its picture is not a JPEG, PNG, GIF or WebP picture of at most 512 KiB.</source>
        <translation>%1: su imagen no es una imagen JPEG, PNG, GIF o WebP de 512 KiB como mucho.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 holds a character that is no character (a lone surrogate such as &amp;#xD800;, or a replacement mark).</source>
        <translation>%1 contiene un carácter que no es un carácter (un sustituto suelto como &amp;#xD800;, o una marca de reemplazo).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds the control character U+%2.</source>
        <translation>%1 contiene el carácter de control U+%2.</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>%1 holds more than %2 drinks.</source>
        <translation>%1 contiene más de %2 bebidas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no name.</source>
        <translation>%1 no tiene nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>%1: its name</source>
        <translation>%1: el nombre</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1: its directions</source>
        <translation>%1: la preparación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has more than %2 ingredients.</source>
        <translation>%1 tiene más de %2 ingredientes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no ingredient.</source>
        <translation>%1 no nombra ningún ingrediente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its amount</source>
        <translation>%1: la cantidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: its substitute</source>
        <translation>%1: el sustituto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: its strength (&lt;abv&gt;) is not a number from 0 to 100.</source>
        <translation>%1: la graduación (&lt;abv&gt;) no es un número de 0 a 100.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 is larger than a drink file can be (64 MiB).</source>
        <translation>%1 es mayor de lo que puede ser un archivo de bebidas (64 MiB).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a NUL character (&amp;#0;).</source>
        <translation>%1 contiene un carácter NUL (&amp;#0;).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a readable drink file: %2 at byte %3.</source>
        <translation>%1 no es un archivo de bebidas legible: %2 en el byte %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 nests its elements deeper than a drink file does.</source>
        <translation>%1 anida sus elementos a más profundidad que un archivo de bebidas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a drink file: its root element &lt;%2&gt; holds no drinks.</source>
        <translation>%1 no es un archivo de bebidas: su elemento raíz &lt;%2&gt; no contiene bebidas.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is larger than %2 can be (%3 MiB).</source>
        <translation>%1 es mayor de lo que puede ser %2 (%3 MiB).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>a drink file</source>
        <translation>un archivo de bebidas</translation>
    </message>
</context>
<context>
    <name>DrinkForm</name>
    <message>
        <location filename="../src/editing/DrinkForm.cpp" line="+52"/>
        <source>Drink Name:</source>
        <translation>Nombre de la bebida:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Glasstype:</source>
        <translation>Tipo de vaso:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Amount       Ingredients                                            Directions</source>
        <translation>Cantidad     Ingredientes                                           Preparación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Amount %1</source>
        <translation>Cantidad %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Amount (ex. 1/2 oz)</source>
        <translation>Introduzca la cantidad (p. ej., 2 cl)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ingredient %1</source>
        <translation>Ingrediente %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A garnish or extra: the drink can be made without it</source>
        <translation>Una guarnición o extra: la bebida se puede hacer sin ella</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rating:</source>
        <translation>Valoración:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tags:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>summer, house special</source>
        <translation>verano, especialidad de la casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to find the drink by, separated by commas</source>
        <translation>Palabras para encontrar la bebida, separadas por comas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your own notes on the drink; they stay with you and are not shared</source>
        <translation>Sus propias notas sobre la bebida; se quedan con usted y no se comparten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Directions (Order of ingredients, Shaken not Stirred, etc)</source>
        <translation>Escriba la preparación (orden de los ingredientes, agitado y no removido, etc.)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Loading Please Wait.....</source>
        <translation>Cargando, espere por favor.....</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please Enter Ingredient</source>
        <translation>Introduzca un ingrediente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please Enter Drink Name</source>
        <translation>Introduzca el nombre de la bebida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drink Name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drink Name already chosen, Please select another</source>
        <translation>Ese nombre ya está elegido; elija otro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Repeated drink name</source>
        <translation>Nombre de bebida repetido</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Glass Type</source>
        <translation>Introduzca el tipo de vaso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Glass Type</source>
        <translation>Tipo de vaso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Directions Are Blank Do You Wish To Continue</source>
        <translation>La preparación está vacía. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Empty Directions</source>
        <translation>Preparación vacía</translation>
    </message>
</context>
<context>
    <name>DrinkStrength</name>
    <message>
        <location filename="../src/recipes/DrinkStrength.cpp" line="+216"/>
        <source>UK 8 g</source>
        <translation>RU 8 g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AU 10 g</source>
        <translation>AU 10 g</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>US 14 g</source>
        <translation>EE. UU. 14 g</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Strength unknown (%1 has none)</source>
        <translation>Graduación desconocida (%1 no la tiene)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength unknown (%1 have none)</source>
        <translation>Graduación desconocida (%1 no la tienen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Strength unknown (excludes: %1)</source>
        <translation>Graduación desconocida (excluye: %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 standard drink</source>
        <translation>1 bebida estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 standard drinks</source>
        <translation>%1 bebidas estándar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>≈ %1 (%4) · %2% ABV · %3</source>
        <translation>≈ %1 (%4) · %2 % vol. · %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(estimated: %1 tops up a %2&apos;s usual fill)</source>
        <translation>(estimado: %1 completa un %2 como de costumbre)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (excludes: %1)</source>
        <translation> (excluye: %1)</translation>
    </message>
</context>
<context>
    <name>DrinkViews</name>
    <message>
        <location filename="../src/store/DrinkViews.cpp" line="+20"/>
        <source>Stock List Is Empty</source>
        <translation>La lista de existencias está vacía</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You need at least one ingredient in the current stock list to use this feature</source>
        <translation>Para usar esta función necesita al menos un ingrediente en el inventario</translation>
    </message>
</context>
<context>
    <name>DrinksHad</name>
    <message>
        <location filename="../src/tools/DrinksHad.cpp" line="+33"/>
        <location line="+3"/>
        <source>There is no drink named %1.</source>
        <translation>No hay ninguna bebida llamada %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The alcohol in %1 is not known: %2.</source>
        <translation>No se conoce el alcohol de %1: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorBoundary</name>
    <message>
        <location filename="../src/platform/widgets/ErrorBoundary.cpp" line="+25"/>
        <source>There is not enough memory to finish this command.</source>
        <translation>No hay memoria suficiente para terminar esta orden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <location filename="../src/exchange/client/ExchangeMessages.h" line="+22"/>
        <source>The drink exchange at %1 does not answer.

The service there may not be running, or the network may be down. Please try again later.

The address is the setting exchangeAddress in %2.</source>
        <translation>La bolsa de bebidas en %1 no responde.

Puede que el servicio no esté en marcha o que la red no funcione. Inténtelo de nuevo más tarde.

La dirección es el ajuste exchangeAddress en %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pourwell unable to connect with the drink database</source>
        <translation>Pourwell no puede conectar con la base de datos de bebidas</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <location filename="../src/tools/FindWindow.cpp" line="+42"/>
        <location line="+47"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Search In:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingredients:</source>
        <translation>Ingredientes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on Drink:</source>
        <translation>Pulse en una bebida:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Text to find</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the text</source>
        <translation>Borrar el texto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drinks found</source>
        <translation>Bebidas encontradas</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Please Enter Category to Search</source>
        <translation>Elija dónde buscar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category to Search not Selected</source>
        <translation>No se ha elegido dónde buscar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Searching Please Wait</source>
        <translation>Buscando, espere por favor</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Searching Completed</source>
        <translation>Búsqueda terminada</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please Select Ingredient to Search</source>
        <translation>Elija el ingrediente que busca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredient to Search not Selected</source>
        <translation>No se ha elegido ningún ingrediente</translation>
    </message>
</context>
<context>
    <name>GlassNames</name>
    <message>
        <location filename="../src/store/GlassNames.cpp" line="+13"/>
        <source>Beer Mug</source>
        <translation>Jarra de cerveza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beer Pilsner</source>
        <translation>Copa pilsner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brandy Snifter</source>
        <translation>Copa de balón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Champagne Glass</source>
        <translation>Copa de champán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cocktail Glass</source>
        <translation>Copa de cóctel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collins Glass</source>
        <translation>Vaso collins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cordial Glass</source>
        <translation>Copa de licor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coupette Glass</source>
        <translation>Copa coupette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fish Bowl</source>
        <translation>Pecera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highball Glass</source>
        <translation>Vaso highball</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hurricane Glass</source>
        <translation>Copa hurricane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irish Coffee Cup</source>
        <translation>Taza de café irlandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margarita Glass</source>
        <translation>Copa de margarita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mason Jar</source>
        <translation>Tarro de conserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Fashioned Glass</source>
        <translation>Vaso old fashioned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parfait Glass</source>
        <translation>Copa de parfait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitcher</source>
        <translation>Jarra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pousse-Cafe Cup</source>
        <translation>Copa pousse-café</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Punch Bowl</source>
        <translation>Ponchera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Wine Glass</source>
        <translation>Copa de vino tinto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sherry Glass</source>
        <translation>Copa de jerez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shot Glass</source>
        <translation>Vaso de chupito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Glass</source>
        <translation>Vaso desconocido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whiskey Sour Glass</source>
        <translation>Copa de whiskey sour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Wine Glass</source>
        <translation>Copa de vino blanco</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <location filename="../src/platform/widgets/GuardedApplication.cpp" line="+19"/>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/appearance/HelpWindow.cpp" line="+95"/>
        <source> Help</source>
        <translation>: ayuda</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+65"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>HostDocument</name>
    <message>
        <location filename="../src/printing/HostDocument.cpp" line="+83"/>
        <source>The list could not be printed: the printer is not available.</source>
        <translation>No se pudo imprimir la lista: la impresora no está disponible.</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <location filename="../src/platform/network/HttpClient.cpp" line="+47"/>
        <source>The service did not answer in time.</source>
        <translation>El servicio no respondió a tiempo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <source>The service took too long to answer.</source>
        <translation>El servicio tardó demasiado en responder.</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+7"/>
        <source>The answer is larger than expected (over %1).</source>
        <translation>La respuesta es mayor de lo esperado (más de %1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+33"/>
        <source>The page redirected to %1, which is not a web address.</source>
        <translation>La página redirigió a %1, que no es una dirección web.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page redirected more than %1 times.</source>
        <translation>La página redirigió más de %1 veces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The service redirected to another address, which is not followed.</source>
        <translation>El servicio redirigió a otra dirección, que no se sigue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer was cut off (%1).</source>
        <translation>La respuesta quedó cortada (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answer could not be read whole (%1).</source>
        <translation>La respuesta no se pudo leer entera (%1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The answer was cut off (%1 of %2 bytes).</source>
        <translation>La respuesta quedó cortada (%1 de %2 bytes).</translation>
    </message>
</context>
<context>
    <name>IngredientEditorWindow</name>
    <message>
        <location filename="../src/editing/IngredientEditorWindow.cpp" line="+35"/>
        <location line="+56"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>In order to delete an ingredient it can not exist in any existing drink recipe.

Tip: Use Find (CTRL+F) feature to find drinks that contain a particular ingredient.</source>
        <translation>Solo se puede eliminar un ingrediente que no figure en ninguna receta.

Consejo: use Buscar (Ctrl+F) para encontrar las bebidas que contienen un ingrediente concreto.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Modify Ingredients</source>
        <translation>Modificar ingredientes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter the ingredients</source>
        <translation>Filtrar los ingredientes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ingredient:</source>
        <translation>Ingrediente:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-Alcoholic:</source>
        <translation>Sin alcohol:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Strength (% ABV):</source>
        <translation>Graduación (% vol.):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kind of:</source>
        <translation>Tipo de:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its kinds stand in for each &amp;other</source>
        <translation>Sus &amp;tipos se sustituyen entre sí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A recipe asking for one kind of this family can be made with another</source>
        <translation>Una receta que pide un tipo de esta familia puede hacerse con otro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Al&amp;ways on hand</source>
        <translation>&amp;Siempre a mano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never keeps a drink off the list of what the bar can make (water, ice)</source>
        <translation>Nunca deja una bebida fuera de la lista de lo que el bar puede preparar (agua, hielo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other names:</source>
        <translation>Otros nombres:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>separated by commas</source>
        <translation>separados por comas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ingredient ID</source>
        <translation>ID del ingrediente</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non-Alcoholic</source>
        <translation>Sin alcohol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ABV %</source>
        <translation>% vol.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>(no family)</source>
        <translation>(sin familia)</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Kinds: %1</source>
        <translation>Tipos: %1</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The strength must be a number from 0 to 100 (percent alcohol by volume), or empty when it is not known.</source>
        <translation>La graduación debe ser un número de 0 a 100 (porcentaje de alcohol en volumen), o quedar vacía si no se conoce.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Ingredient In Use</source>
        <translation>Ingrediente en uso</translation>
    </message>
</context>
<context>
    <name>IngredientFamilies</name>
    <message>
        <location filename="../src/store/IngredientFamilies.cpp" line="+353"/>
        <source>An ingredient cannot be a kind of itself or of one of its own kinds.</source>
        <translation>Un ingrediente no puede ser un tipo de sí mismo ni de uno de sus propios tipos.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is the name of another ingredient already.</source>
        <translation>«%1» ya es el nombre de otro ingrediente.</translation>
    </message>
</context>
<context>
    <name>IngredientListWindow</name>
    <message>
        <location filename="../src/lists/IngredientListWindow.cpp" line="+74"/>
        <source>Current Stock</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+296"/>
        <source>Shopping List</source>
        <translation>Lista de la compra</translation>
    </message>
    <message>
        <location line="-285"/>
        <location line="+11"/>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Ingredients in Stock:</source>
        <translation>Ingredientes en inventario:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredients in Shopping List</source>
        <translation>Ingredientes en la lista de la compra</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ingredients in stock</source>
        <translation>Ingredientes en inventario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredients in the shopping list</source>
        <translation>Ingredientes de la lista de la compra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter the ingredients</source>
        <translation>Filtrar los ingredientes</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter the ingredients in stock</source>
        <translation>Filtrar los ingredientes en inventario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter the shopping list</source>
        <translation>Filtrar la lista de la compra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add to Stock</source>
        <translation>&amp;Añadir al inventario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove from Stock</source>
        <translation>&amp;Quitar del inventario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Ingredient List</source>
        <translation>Im&amp;primir lista de ingredientes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Print Shopping List</source>
        <translation>Im&amp;primir lista de la compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;lear List</source>
        <translation>Vaciar &amp;lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Shopping List to Current Stock</source>
        <translation>Pa&amp;sar la lista de la compra al inventario</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CS&amp;V...</source>
        <translation>Exportar como CS&amp;V...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import from CSV...</source>
        <translation>&amp;Importar de CSV...</translation>
    </message>
    <message numerus="yes">
        <location line="+229"/>
        <source>%Ln ingredients</source>
        <translation>
            <numerusform>%Ln ingrediente</numerusform>
            <numerusform>%Ln ingredientes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checked</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bought</source>
        <translation>Comprado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current Stock.pdf</source>
        <translation>Inventario.pdf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shopping List.pdf</source>
        <translation>Lista de la compra.pdf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Stock List</source>
        <translation>Lista de inventario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current Stock.csv</source>
        <translation>Inventario.csv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shopping List.csv</source>
        <translation>Lista de la compra.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spreadsheet (*.csv)</source>
        <translation>Hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The list was not exported. %1: %2</source>
        <translation>La lista no se ha exportado. %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spreadsheet (*.csv);;All files (*)</source>
        <translation>Hoja de cálculo (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No ingredient has these names, so they were not added: %1.</source>
        <translation>Ningún ingrediente se llama así, por lo que no se añadieron: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 of %n ingredients</source>
        <translation>
            <numerusform>%1 de %n ingrediente</numerusform>
            <numerusform>%1 de %n ingredientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n ingredients</source>
        <translation>
            <numerusform>%n ingrediente</numerusform>
            <numerusform>%n ingredientes</numerusform>
        </translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>1 ingredient</source>
        <translation>1 ingrediente</translation>
    </message>
</context>
<context>
    <name>JsonLdRecipes</name>
    <message>
        <location filename="../src/exchange/JsonLdRecipes.cpp" line="+227"/>
        <source>%1 has no name.</source>
        <translation>%1 no tiene nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>%1 has a name longer than %2 characters.</source>
        <translation>%1 tiene un nombre de más de %2 caracteres.</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>%1: its name</source>
        <translation>%1: el nombre</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: its instructions</source>
        <translation>%1: las instrucciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has more than %2 ingredients.</source>
        <translation>%1 tiene más de %2 ingredientes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no ingredients.</source>
        <translation>%1 no tiene ingredientes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names no ingredient.</source>
        <translation>%1 no nombra ningún ingrediente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: its amount</source>
        <translation>%1: la cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: its substitute</source>
        <translation>%1: el sustituto</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is larger than a recipe file can be (64 MiB).</source>
        <translation>%1 es mayor de lo que puede ser un archivo de recetas (64 MiB).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not readable JSON: %2 at %3.</source>
        <translation>%1 no es JSON legible: %2 en %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 holds no schema.org Recipe.</source>
        <translation>%1 no contiene ninguna Recipe de schema.org.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds more than %2 recipes.</source>
        <translation>%1 contiene más de %2 recetas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a recipe file</source>
        <translation>un archivo de recetas</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../src/mainwindow/MainMenu.cpp" line="+38"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Recipes...</source>
        <translation>Importar re&amp;cetas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export Recipes...</source>
        <translation>E&amp;xportar recetas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from &amp;Web Page...</source>
        <translation>Importar de página &amp;web...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Bar...</source>
        <translation>Exportar &amp;bar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import B&amp;ar...</source>
        <translation>Importar b&amp;ar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Drink</source>
        <translation>&amp;Añadir bebida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete Drink</source>
        <translation>&amp;Eliminar bebida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify Drink</source>
        <translation>&amp;Modificar bebida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;Ingredients To Shopping List</source>
        <translation>Añadir &amp;ingredientes a la lista de la compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Fa&amp;vorites</source>
        <translation>Añadir a &amp;favoritas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove From Fav&amp;orites</source>
        <translation>Quitar de fa&amp;voritas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Drin&amp;k Picture</source>
        <translation>&amp;Quitar imagen de la bebida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit Ingredie&amp;nts</source>
        <translation>Editar ingrediente&amp;s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add/Remove Pic&amp;ture</source>
        <translation>Añadir/q&amp;uitar imágenes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save Drink List On E&amp;xit</source>
        <translation>&amp;Recordar la lista de bebidas al salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count &amp;Substitutes As In Stock</source>
        <translation>&amp;Contar sustitutos como en inventario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort By S&amp;trength</source>
        <translation>&amp;Ordenar por graduación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard &amp;Drink</source>
        <translation>Bebida &amp;estándar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;US (14 g of alcohol)</source>
        <translation>&amp;EE. UU. (14 g de alcohol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;K (8 g of alcohol)</source>
        <translation>&amp;Reino Unido (8 g de alcohol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Australia (10 g of alcohol)</source>
        <translation>&amp;Australia (10 g de alcohol)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculate &amp;Blood Alcohol Level</source>
        <translation>&amp;Calcular alcohol en sangre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Measurement Sizes</source>
        <translation>&amp;Medidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Con&amp;version Calculator</source>
        <translation>Calculadora de con&amp;versión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ingredient Substitutes</source>
        <translation>&amp;Sustitutos de ingredientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bartender &amp;Tips</source>
        <translation>Conse&amp;jos de bartender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;What To Buy Next</source>
        <translation>&amp;Qué comprar ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan A P&amp;arty</source>
        <translation>&amp;Planear una fiesta</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>&amp;Submit Drink</source>
        <translation>E&amp;nviar bebida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Drink &amp;Picture...</source>
        <translation>Poner ima&amp;gen de la bebida...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find Drink</source>
        <translation>&amp;Buscar bebida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Current Stock</source>
        <translation>Editar inven&amp;tario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Shopping &amp;List</source>
        <translation>Editar &amp;lista de la compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Change Colors</source>
        <translation>&amp;Cambiar colores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All Drinks</source>
        <translation>Mostrar todas las bebidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;Favorites</source>
        <translation>Mostrar &amp;favoritas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search Drinks Available With Current Stock</source>
        <translation>Buscar bebidas posibles con el inventario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search All Non-Alcoholic Drinks</source>
        <translation>Buscar todas las bebidas sin alcohol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search Non-Alcoholic Drinks Available With Current Stock</source>
        <translation>Buscar bebidas sin alcohol posibles con el inventario</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check For Program and Drink Updates</source>
        <translation>&amp;Buscar actualizaciones del programa y de bebidas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Protect Recipes with a &amp;Passphrase...</source>
        <translation>Proteger las recetas con una &amp;frase de contraseña...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Offer to Submit New Drinks</source>
        <translation>&amp;Ofrecer enviar bebidas nuevas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="-2"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/MainWindow.cpp" line="+90"/>
        <location line="+2"/>
        <source>Search drinks</source>
        <translation>Buscar bebidas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Please wait for processing to complete and try again</source>
        <translation>Espere a que termine el proceso y vuelva a intentarlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not exit at this time</source>
        <translation>No se puede salir en este momento</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowEditCommands.cpp" line="+32"/>
        <source>Are you sure you want to permanently delete this drink?</source>
        <translation>¿Seguro que desea eliminar esta bebida para siempre?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Drink</source>
        <translation>Eliminar bebida</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove From Favorites</source>
        <translation>Quitar de favoritas</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Drink Picture</source>
        <translation>Imagen de la bebida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Drink Picture</source>
        <translation>Poner imagen de la bebida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Drink Picture</source>
        <translation>Quitar imagen de la bebida</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This drink is no longer in the recipe database.</source>
        <translation>Esta bebida ya no está en la base de recetas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modify Drink</source>
        <translation>Modificar bebida</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 is not in the view you had chosen; showing all drinks.</source>
        <translation>%1 no está en la vista elegida; se muestran todas las bebidas.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Edit Current Stock</source>
        <translation>Editar inventario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Shopping List</source>
        <translation>Editar lista de la compra</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowFilter.cpp" line="+38"/>
        <source>Only drinks with this tag</source>
        <translation>Solo bebidas con esta etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All tags</source>
        <translation>Todas las etiquetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only drinks rated this well</source>
        <translation>Solo bebidas con al menos esta valoración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any rating</source>
        <translation>Cualquier valoración</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only drinks of this strength</source>
        <translation>Solo bebidas de esta graduación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any strength</source>
        <translation>Cualquier graduación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light (under 10% ABV)</source>
        <translation>Suave (menos de 10 % vol.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium (10 to 20% ABV)</source>
        <translation>Media (de 10 a 20 % vol.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong (20% ABV or more)</source>
        <translation>Fuerte (20 % vol. o más)</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Rate Drink</source>
        <translation>Valorar bebida</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowViews.cpp" line="+124"/>
        <source>Working out which drinks can be made…</source>
        <translation>Calculando qué bebidas se pueden preparar…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Loading Please Wait.....</source>
        <translation>Cargando, espere por favor.....</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+37"/>
        <source>Searching for possible drinks please wait.....</source>
        <translation>Buscando bebidas posibles, espere por favor.....</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Working out the strength of every drink, please wait.....</source>
        <translation>Calculando la graduación de todas las bebidas, espere por favor.....</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The drinks could not be read.</source>
        <translation>No se pudieron leer las bebidas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No drink of this view passes the filter.</source>
        <translation>Ninguna bebida de esta vista pasa el filtro.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drinks loaded in under 1 Millisecond</source>
        <translation>Bebidas cargadas en menos de 1 milisegundo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drinks loaded in 1 Millisecond</source>
        <translation>Bebidas cargadas en 1 milisegundo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Drinks loaded in %n Milliseconds</source>
        <translation>
            <numerusform>Bebidas cargadas en %n milisegundo</numerusform>
            <numerusform>Bebidas cargadas en %n milisegundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks loaded in %1 Seconds</source>
        <translation>Bebidas cargadas en %1 segundos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The current stock is empty. Add the bottles you have with Edit &gt; Edit Current Stock.</source>
        <translation>El inventario está vacío. Añada las botellas que tiene con Editar &gt; Editar inventario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No non-alcoholic ingredient is in the current stock. Add some with Edit &gt; Edit Current Stock.</source>
        <translation>No hay ningún ingrediente sin alcohol en el inventario. Añada alguno con Editar &gt; Editar inventario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recipe database holds no drinks yet.</source>
        <translation>La base de recetas aún no tiene bebidas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No favorites yet. Select a drink and choose Edit &gt; Add to Favorites.</source>
        <translation>Aún no hay favoritas. Seleccione una bebida y elija Editar &gt; Añadir a favoritas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No drink can be made from the current stock alone.</source>
        <translation>No se puede preparar ninguna bebida solo con el inventario.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No drink is made of non-alcoholic ingredients only.</source>
        <translation>Ninguna bebida se hace solo con ingredientes sin alcohol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No non-alcoholic drink can be made from the current stock alone.</source>
        <translation>No se puede preparar ninguna bebida sin alcohol solo con el inventario.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No drink matches &quot;%1&quot;.</source>
        <translation>Ninguna bebida coincide con «%1».</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowDetail.cpp" line="+63"/>
        <source> Drink of </source>
        <translation>.ª bebida de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 drink</source>
        <translation>1 bebida</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln drinks</source>
        <translation>
            <numerusform>%Ln bebida</numerusform>
            <numerusform>%Ln bebidas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowRecipeFiles.cpp" line="+26"/>
        <source>Import Recipes</source>
        <translation>Importar recetas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Recipes</source>
        <translation>Exportar recetas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Bar</source>
        <translation>Exportar bar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Bar</source>
        <translation>Importar bar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recipes (*.jsonld *.json *.xml *.html *.htm);;All files (*)</source>
        <translation>Recetas (*.jsonld *.json *.xml *.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nothing was imported. %1</source>
        <translation>No se ha importado nada. %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>schema.org recipes (*.jsonld *.json);;Drink files (*.xml);;Spreadsheet (*.csv)</source>
        <translation>Recetas schema.org (*.jsonld *.json);;Archivos de bebidas (*.xml);;Hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The recipes were not exported. %1</source>
        <translation>Las recetas no se han exportado. %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bar archives (*.zip)</source>
        <translation>Archivos de bar (*.zip)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Encrypt the archive with a passphrase? Without one, anyone who can read the file can read your recipes and notes.</source>
        <translation>¿Cifrar el archivo con una frase de contraseña? Sin ella, quien pueda leer el archivo puede leer sus recetas y notas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encrypt</source>
        <translation>Ci&amp;frar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Without Passphrase</source>
        <translation>&amp;Sin frase de contraseña</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Passphrase for the archive:</source>
        <translation>Frase de contraseña del archivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same passphrase again:</source>
        <translation>La misma frase de contraseña otra vez:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The passphrases are empty or differ; the bar was not exported.</source>
        <translation>Las frases de contraseña están vacías o no coinciden; el bar no se exportó.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The bar is written to %1. The archive is not encrypted: anyone who can read it can read your recipes and notes. It is readable by you alone on this computer; keep it where only you can reach it.</source>
        <translation>El bar se ha escrito en %1. El archivo no está cifrado: quien pueda leerlo puede leer sus recetas y notas. En este ordenador solo usted puede leerlo; guárdelo donde solo usted pueda acceder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bar is written to %1, encrypted with your passphrase: without it nobody can open the archive, you included.</source>
        <translation>El bar se ha escrito en %1, cifrado con su frase de contraseña: sin ella nadie puede abrir el archivo, ni usted.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bar was not exported. %1</source>
        <translation>El bar no se ha exportado. %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bar archives (*.zip);;All files (*)</source>
        <translation>Archivos de bar (*.zip);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive is encrypted. Passphrase:</source>
        <translation>El archivo está cifrado. Frase de contraseña:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+20"/>
        <source>The bar was not imported. %1</source>
        <translation>El bar no se ha importado. %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Replace your whole bar with the one in %1? It holds %2

Your recipes as they are now are backed up first.</source>
        <translation>¿Sustituir todo su bar por el de %1? Contiene %2

Antes se hace una copia de sus recetas tal como están ahora.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bar is in place.</source>
        <translation>El bar está en su sitio.</translation>
    </message>
</context>
<context>
    <name>MeasurementWindow</name>
    <message>
        <location filename="../src/tools/MeasurementWindow.cpp" line="+54"/>
        <source>Measurement Chart</source>
        <translation>Tabla de medidas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measurement sizes</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
</context>
<context>
    <name>ModifyDrinkWindow</name>
    <message>
        <location filename="../src/editing/ModifyDrinkWindow.cpp" line="+13"/>
        <source>Modify Drink</source>
        <translation>Modificar bebida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>ModifySlideshowWindow</name>
    <message>
        <location filename="../src/mainwindow/ModifySlideshowWindow.cpp" line="+26"/>
        <source>Add Custom Pictures</source>
        <translation>Añadir imágenes propias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pictures of the slideshow</source>
        <translation>Imágenes de la presentación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press &quot;Del&quot; to remove a picture </source>
        <translation>Pulse «Supr» para quitar una imagen </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Picture</source>
        <translation>&amp;Añadir imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save/Exit</source>
        <translation>&amp;Guardar/Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</source>
        <translation>Archivos de imagen (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The picture list could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la lista de imágenes en %1:
%2</translation>
    </message>
</context>
<context>
    <name>PartyPlannerWindow</name>
    <message>
        <location filename="../src/planning/PartyPlannerWindow.cpp" line="+62"/>
        <source> (optional)</source>
        <translation> (opcional)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plan A Party</source>
        <translation>Planear una fiesta</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+2"/>
        <source>Filter the drinks</source>
        <translation>Filtrar las bebidas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drinks for the party</source>
        <translation>Bebidas para la fiesta</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>700 ml</source>
        <translation>700 ml</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>750 ml</source>
        <translation>750 ml</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 l</source>
        <translation>1 l</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+225"/>
        <location line="+27"/>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+252"/>
        <source>To Buy</source>
        <translation>Por comprar</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+225"/>
        <location line="+27"/>
        <source>In Stock</source>
        <translation>En inventario</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Save as CS&amp;V...</source>
        <translation>Guardar como CS&amp;V...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Guests:</source>
        <translation>Invitados:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks per guest:</source>
        <translation>Bebidas por invitado:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottle size:</source>
        <translation>Tamaño de botella:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+42"/>
        <location line="+179"/>
        <source>What to buy</source>
        <translation>Qué comprar</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+43"/>
        <source>in stock</source>
        <translation>en inventario</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Party Shopping List</source>
        <translation>Lista de la compra para la fiesta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 guests, %2 drinks each: %3 drinks in all, in %4 bottles.</source>
        <translation>%1 invitados, %2 bebidas cada uno: %3 bebidas en total, en botellas de %4.</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+242"/>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+241"/>
        <location line="+29"/>
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+241"/>
        <location line="+29"/>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>&amp;Add &gt;</source>
        <translation>&amp;Añadir &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; &amp;Remove</source>
        <translation>&lt; &amp;Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spread &amp;Evenly</source>
        <translation>&amp;Repartir por igual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to S&amp;hopping List</source>
        <translation>Añadir a la lista de la &amp;compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The bar has everything the party needs.</source>
        <translation>El bar tiene todo lo que necesita la fiesta.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n ingredients were put on the shopping list.</source>
        <translation>
            <numerusform>Se puso %n ingrediente en la lista de la compra.</numerusform>
            <numerusform>Se pusieron %n ingredientes en la lista de la compra.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The plan was not saved. %1: %2</source>
        <translation>El plan no se ha guardado. %1: %2</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../src/printing/PdfExport.cpp" line="+24"/>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>PrintSelectionWindow</name>
    <message>
        <location filename="../src/printing/PrintSelectionWindow.cpp" line="+37"/>
        <source>Nothing could be printed: the printer is not available.</source>
        <translation>No se pudo imprimir nada: la impresora no está disponible.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drink Print Selection</source>
        <translation>Selección de bebidas para imprimir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drinks to print</source>
        <translation>Bebidas para imprimir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Left Side Printing</source>
        <translation>Imprimir a la izquierda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Side Printing</source>
        <translation>Imprimir a la derecha</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Print Selected Drinks</source>
        <translation>&amp;Imprimir las bebidas elegidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Selected Drinks to  3X5 &amp;Index Cards</source>
        <translation>Imprimir las bebidas elegidas en  &amp;fichas de 3x5</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recipe layout</source>
        <translation>Diseño de la receta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line by line</source>
        <translation>Línea a línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipe card</source>
        <translation>Ficha de receta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe card paper</source>
        <translation>Papel de la ficha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 × 6 in card</source>
        <translation>Ficha de 4 × 6 pulg.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>La&amp;yout:</source>
        <translation>&amp;Maquetación:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paper si&amp;ze:</source>
        <translation>Pape&amp;l:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export as PDF...</source>
        <translation>Exportar como &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;review...</source>
        <translation>Vista p&amp;revia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear All</source>
        <translation>&amp;Quitar selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit/Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+60"/>
        <source>These drinks are no longer in the recipe database and are left out:
</source>
        <translation>Estas bebidas ya no están en la base de recetas y se omiten:
</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>The print queue file could not be written: </source>
        <translation>No se pudo escribir el archivo de la cola de impresión: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print queue file could not be read: </source>
        <translation>No se pudo leer el archivo de la cola de impresión: </translation>
    </message>
    <message>
        <location line="+134"/>
        <source>The drink %1 is no longer in the recipe database.</source>
        <translation>La bebida %1 ya no está en la base de recetas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (continued)</source>
        <translation> (continuación)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Glass Type: </source>
        <translation>Tipo de vaso: </translation>
    </message>
</context>
<context>
    <name>ProtectRecipesWindow</name>
    <message>
        <location filename="../src/safekeeping/ProtectRecipesWindow.cpp" line="+23"/>
        <source>Protect Recipes with a Passphrase</source>
        <translation>Proteger las recetas con una frase de contraseña</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your recipes are protected with a passphrase. Type it, then a new one to change it, or leave the new one empty to remove it.</source>
        <translation>Sus recetas están protegidas con una frase de contraseña. Escríbala y luego una nueva para cambiarla, o deje la nueva vacía para quitarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protect your recipes with a passphrase of your own: Pourwell asks for it at every start, and without it nobody can open the recipe file. It is not stored anywhere, so keep it safe: a forgotten passphrase cannot be recovered.</source>
        <translation>Proteja sus recetas con una frase de contraseña propia: Pourwell la pide en cada inicio y sin ella nadie puede abrir el archivo de recetas. No se guarda en ningún sitio, así que consérvela bien: una frase olvidada no se puede recuperar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Current passphrase:</source>
        <translation>Frase &amp;actual:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New passphrase:</source>
        <translation>Frase &amp;nueva:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Repítala:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The current passphrase is not right.</source>
        <translation>La frase actual no es correcta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new passphrase and its repetition differ.</source>
        <translation>La frase nueva y su repetición no coinciden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the passphrase to protect your recipes with.</source>
        <translation>Escriba la frase con la que proteger sus recetas.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A passphrase needs at least %n characters.</source>
        <translation>
            <numerusform>Una frase de contraseña necesita al menos %n carácter.</numerusform>
            <numerusform>Una frase de contraseña necesita al menos %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove the passphrase? Anyone who can read your files can then open your recipes.</source>
        <translation>¿Quitar la frase? Cualquiera que pueda leer sus archivos podrá abrir sus recetas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your backups still need the passphrase to open.</source>
        <translation>Sus copias de seguridad siguen necesitando la frase de contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open your backups without the passphrase too?</source>
        <translation>¿Abrir también sus copias de seguridad sin la frase de contraseña?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your backups open without it too.</source>
        <translation>Sus copias de seguridad también se abren ya sin ella.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your backups open without it too, but for these, which still need it: %1.</source>
        <translation>Sus copias de seguridad también se abren ya sin ella, salvo estas, que aún la necesitan: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The passphrase is removed.</source>
        <translation>La frase se ha quitado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>So is its backup.</source>
        <translation>También su copia de seguridad.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>So are its %Ln backups.</source>
        <translation>
            <numerusform>También su %Ln copia de seguridad.</numerusform>
            <numerusform>También sus %Ln copias de seguridad.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These backups could not be put under the new passphrase and still open without it: %1.

Delete them?</source>
        <translation>Estas copias de seguridad no se han podido proteger con la nueva frase de contraseña y siguen abriéndose sin ella: %1.

¿Eliminarlas?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The backups that could not be protected are deleted.</source>
        <translation>Las copias de seguridad que no se pudieron proteger se han eliminado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These backups still open without it: %1.</source>
        <translation>Estas copias de seguridad siguen abriéndose sin ella: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your recipes are protected with the new passphrase. Pourwell asks for it at every start; without it they cannot be opened.</source>
        <translation>Sus recetas están protegidas con la nueva frase. Pourwell la pide en cada inicio; sin ella no se pueden abrir.</translation>
    </message>
</context>
<context>
    <name>ProtectedRecipes</name>
    <message>
        <location filename="../src/store/ProtectedRecipes.cpp" line="+26"/>
        <source>The recipe file was converted by a newer Pourwell to a newer file format, which this version cannot read.</source>
        <translation>Un Pourwell más nuevo convirtió el archivo de recetas a un formato más nuevo, que esta versión no puede leer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy from before the conversion is kept at %1; put it in the recipe file&apos;s place to go on with this version, or open the recipes with the newer Pourwell.</source>
        <translation>La copia de antes de la conversión se guarda en %1; póngala en lugar del archivo de recetas para seguir con esta versión, o abra las recetas con el Pourwell más nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your recipes were converted to the newer file format of this system&apos;s encryption library; the file as it was before is kept at %1.</source>
        <translation>Sus recetas se convirtieron al formato más nuevo de la biblioteca de cifrado de este sistema; el archivo tal como era se guarda en %1.</translation>
    </message>
</context>
<context>
    <name>RatingStars</name>
    <message>
        <location filename="../src/mainwindow/RatingStars.cpp" line="+16"/>
        <source>Your rating</source>
        <translation>Su valoración</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rate 1 star</source>
        <translation>Valorar con 1 estrella</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Rate %n stars</source>
        <translation>
            <numerusform>Valorar con %n estrella</numerusform>
            <numerusform>Valorar con %n estrellas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
</context>
<context>
    <name>RecipeBackups</name>
    <message>
        <location filename="../src/store/RecipeBackups.cpp" line="+59"/>
        <source>The backup folder could not be created.</source>
        <translation>No se pudo crear la carpeta de copias de seguridad.</translation>
    </message>
</context>
<context>
    <name>RecipeCard</name>
    <message>
        <location filename="../src/printing/RecipeCard.cpp" line="+44"/>
        <source>Glass: %1</source>
        <translation>Vaso: %1</translation>
    </message>
</context>
<context>
    <name>RecipeFiles</name>
    <message>
        <location filename="../src/exchange/RecipeFiles.cpp" line="+30"/>
        <source>Drinks are not written as web pages; JSON-LD is what pages embed.</source>
        <translation>Las bebidas no se escriben como páginas web; lo que las páginas incrustan es JSON-LD.</translation>
    </message>
</context>
<context>
    <name>RecipePane</name>
    <message>
        <location filename="../src/mainwindow/RecipePane.cpp" line="+51"/>
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Picture of the drink</source>
        <translation>Imagen de la bebida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glass</source>
        <translation>Vaso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture of the glass</source>
        <translation>Imagen del vaso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Slideshow picture</source>
        <translation>Imagen de la presentación</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
</context>
<context>
    <name>ReferenceListWindow</name>
    <message>
        <location filename="../src/tools/ReferenceListWindow.cpp" line="+30"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>RestoreBackupWindow</name>
    <message>
        <location filename="../src/safekeeping/RestoreBackupWindow.cpp" line="+25"/>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 drink</source>
        <translation>1 bebida</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln drinks</source>
        <translation>
            <numerusform>%Ln bebida</numerusform>
            <numerusform>%Ln bebidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Backups of your recipes</source>
        <translation>Copias de seguridad de sus recetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Backups of your recipes, newest first:</source>
        <translation>&amp;Copias de seguridad de sus recetas, las más recientes primero:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Replace your recipes with the backup of %1? Your recipes as they are now are backed up first.</source>
        <translation>¿Sustituir sus recetas por la copia del %1? Antes se hace una copia de sus recetas tal como están ahora.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This backup was made under another passphrase. Its passphrase:</source>
        <translation>Esta copia se hizo con otra frase de contraseña. Su frase:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup is restored.</source>
        <translation>La copia se ha restaurado.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../src/store/Schema.cpp" line="+390"/>
        <source>The recipe database was written by a newer version of Pourwell.</source>
        <translation>La base de recetas la escribió una versión más reciente de Pourwell.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not a Pourwell recipe database.</source>
        <translation>El archivo no es una base de recetas de Pourwell.</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../src/mainwindow/SplashWindow.cpp" line="+24"/>
        <source>A bartender&apos;s companion</source>
        <translation>El compañero del bartender</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>SqlDatabase</name>
    <message>
        <location filename="../src/platform/SqlDatabase.cpp" line="+128"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The database engine does not support encryption.</source>
        <translation>El motor de base de datos no admite cifrado.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The recipes could not be copied into the file.</source>
        <translation>No se pudieron copiar las recetas en el archivo.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The file could not be created.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy did not read back whole.</source>
        <translation>La copia no se pudo volver a leer entera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy could not be given its name.</source>
        <translation>No se pudo dar su nombre a la copia.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/mainwindow/Startup.cpp" line="+39"/>
        <source>Pourwell could not start.</source>
        <translation>Pourwell no pudo iniciarse.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Your recipes are protected. Passphrase:</source>
        <translation>Sus recetas están protegidas. Frase de contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That passphrase did not open the recipes (try %1 of %2). Passphrase:</source>
        <translation>Esa frase no abrió las recetas (intento %1 de %2). Frase de contraseña:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The recipe database could not be opened:</source>
        <translation> No se pudo abrir la base de recetas:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The day&apos;s backup of the recipes could not be written:</source>
        <translation>No se pudo escribir la copia de seguridad del día:</translation>
    </message>
</context>
<context>
    <name>SubmitWindow</name>
    <message>
        <location filename="../src/exchange/client/SubmitWindow.cpp" line="+26"/>
        <source>Never Ask Again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drink Submission</source>
        <translation>Envío de bebida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Would you like to submit this drink to be added in future drink database updates?  If not, you can always submit this drink later by right click on it and selecting &quot;Submit Drink&quot;</source>
        <translation>¿Desea enviar esta bebida para que se incluya en futuras actualizaciones de la base de bebidas?  Si no, siempre puede enviarla más tarde pulsando sobre ella con el botón derecho y eligiendo «Enviar bebida»</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Exporting drink to text file.</source>
        <translation>Exportando la bebida a un archivo de texto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drink is no longer in the recipe database.</source>
        <translation>La bebida ya no está en la base de recetas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A drink without ingredients cannot be submitted.</source>
        <translation>No se puede enviar una bebida sin ingredientes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending File to </source>
        <translation>Enviando el archivo a </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The drink exchange refused the drink (status %1).</source>
        <translation>El intercambio de bebidas rechazó la bebida (estado %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transfer Complete.  Thank you for your submission</source>
        <translation>Transferencia completa.  Gracias por su envío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The drink was not submitted.</source>
        <translation>La bebida no se ha enviado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drink was not submitted.

</source>
        <translation>La bebida no se ha enviado.

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SubstitutesWindow</name>
    <message>
        <location filename="../src/tools/SubstitutesWindow.cpp" line="+8"/>
        <source>Ingredient Substitutes</source>
        <translation>Sustitutos de ingredientes</translation>
    </message>
</context>
<context>
    <name>SystemInfoWindow</name>
    <message>
        <location filename="../src/appearance/SystemInfoWindow.cpp" line="+33"/>
        <source> x </source>
        <translation> × </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> pixels, </source>
        <translation> píxeles, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> DPI, device pixel ratio </source>
        <translation> PPP, relación de píxeles del dispositivo </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt (running)</source>
        <translation>Qt (en ejecución)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt (built with)</source>
        <translation>Qt (compilado con)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU architecture</source>
        <translation>Arquitectura de CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window system</source>
        <translation>Sistema de ventanas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipe database</source>
        <translation>Base de recetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings file</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <location filename="../src/tools/TipsWindow.cpp" line="+8"/>
        <source>Bartending Tips</source>
        <translation>Consejos de coctelería</translation>
    </message>
</context>
<context>
    <name>UpdateList</name>
    <message>
        <location filename="../src/exchange/client/UpdateList.cpp" line="+36"/>
        <source>The update list names more than %1 drink files.</source>
        <translation>La lista de actualizaciones nombra más de %1 archivos de bebidas.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <location filename="../src/exchange/client/UpdateWindow.cpp" line="+48"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+93"/>
        <source>Pourwell Update</source>
        <translation>Actualización de Pourwell</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Drink updates</source>
        <translation>Actualizaciones de bebidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Checking for updates, please wait....</source>
        <translation>Buscando actualizaciones, espere por favor....</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You have the latest update.</source>
        <translation>Ya tiene la última actualización.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The service answered with status %1.</source>
        <translation>El servicio respondió con el estado %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update list is empty.</source>
        <translation>La lista de actualizaciones está vacía.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please try again.  If you continue to have problems please contact </source>
        <translation>Vuelva a intentarlo.  Si los problemas continúan, póngase en contacto con </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There was a problem downloading the update file</source>
        <translation>Hubo un problema al descargar el archivo de actualización</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is a newer version of Pourwell available would you like to download it?</source>
        <translation>Hay una versión más reciente de Pourwell. ¿Desea descargarla?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Refused: the release date is not a date</source>
        <translation>Rechazado: la fecha de publicación no es una fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: the file name is not a plain name</source>
        <translation>Rechazado: el nombre de archivo no es un nombre simple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left for the next update</source>
        <translation>Queda para la próxima actualización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued For Download</source>
        <translation>En cola para descargar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Downloading Drink Updates Please Wait</source>
        <translation>Descargando actualizaciones de bebidas, espere por favor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading drink file</source>
        <translation>Descargando archivo de bebidas</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Download failed: </source>
        <translation>La descarga falló: </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>status %1</source>
        <translation>estado %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download complete</source>
        <translation>Descarga completa</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Adding Drink Updates Please Wait</source>
        <translation>Añadiendo actualizaciones de bebidas, espere por favor</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Not added: </source>
        <translation>No añadido: </translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Adding drinks to database</source>
        <translation>Añadiendo bebidas a la base de datos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drink Update Completed</source>
        <translation>Actualización de bebidas completada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drink Update Completed; pictures not fetched: %1</source>
        <translation>Actualización de bebidas completada; imágenes no descargadas: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Drink Database Completed.  Enjoy!</source>
        <translation>Base de bebidas completada.  ¡Salud!</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Drink updates added; more wait for the next update (at most %n files at a time).</source>
        <translation>
            <numerusform>Actualizaciones añadidas; otras esperan a la próxima actualización (como mucho %n archivo cada vez).</numerusform>
            <numerusform>Actualizaciones añadidas; otras esperan a la próxima actualización (como mucho %n archivos cada vez).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some drink updates could not be added; they are tried again next time.</source>
        <translation>Algunas actualizaciones no se pudieron añadir; se volverán a intentar la próxima vez.</translation>
    </message>
</context>
<context>
    <name>WebPageImportWindow</name>
    <message>
        <location filename="../src/webimport/WebPageImportWindow.cpp" line="+29"/>
        <source>Import from Web Page</source>
        <translation>Importar de una página web</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (1 ingredient)</source>
        <translation>%1 (1 ingrediente)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n ingredients)</source>
        <translation>
            <numerusform>%1 (%n ingrediente)</numerusform>
            <numerusform>%1 (%n ingredientes)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Read Page</source>
        <translation>&amp;Leer página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recipes on the page</source>
        <translation>Recetas de la página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Saved Page...</source>
        <translation>Página &amp;guardada...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Address of a recipe page:</source>
        <translation>&amp;Dirección de una página de recetas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;cipes on the page:</source>
        <translation>Re&amp;cetas de la página:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Páginas web (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a web page</source>
        <translation>una página web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a web address (http or https) or a saved page.</source>
        <translation>%1 no es una dirección web (http o https) ni una página guardada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be read: the site answered %2.</source>
        <translation>No se pudo leer %1: el sitio respondió %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 recipe found.</source>
        <translation>Se encontró 1 receta.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recipes found.</source>
        <translation>
            <numerusform>Se encontró %n receta.</numerusform>
            <numerusform>Se encontraron %n recetas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Part of the page could not be read: %1</source>
        <translation>Parte de la página no se pudo leer: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing was imported. %1</source>
        <translation>No se importó nada. %1</translation>
    </message>
</context>
<context>
    <name>WebPageRecipes</name>
    <message>
        <location filename="../src/exchange/WebPageRecipes.cpp" line="+177"/>
        <source>%1 is larger than a web page with recipes can be (16 MiB).</source>
        <translation>%1 es mayor de lo que puede ser una página web con recetas (16 MiB).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 nests its elements too deeply to be read.</source>
        <translation>%1 anida sus elementos a demasiada profundidad para leerlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has an element with more attributes than a web page with recipes can have (%2).</source>
        <translation>%1 tiene un elemento con más atributos de los que puede tener una página web con recetas (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has more elements and attributes than a web page with recipes can have (%2).</source>
        <translation>%1 tiene más elementos y atributos de los que puede tener una página web con recetas (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be read as a web page.</source>
        <translation>%1 no se pudo leer como página web.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds more than %2 JSON-LD blocks.</source>
        <translation>%1 contiene más de %2 bloques JSON-LD.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds more than %2 recipes.</source>
        <translation>%1 contiene más de %2 recetas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 marks its recipe up as microdata, which is not read; only recipes in JSON-LD blocks are.</source>
        <translation>%1 marca su receta como microdatos, que no se leen; solo se leen las recetas en bloques JSON-LD.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no schema.org Recipe.</source>
        <translation>%1 no contiene ninguna Recipe de schema.org.</translation>
    </message>
</context>
</TS>
