<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BloodAlcoholWindow</name>
    <message>
        <location filename="../src/tools/BloodAlcoholWindow.cpp" line="+96" />
        <source>The result is a rough estimate and no guide to whether anyone can drive safely.</source>
        <translation>El resultado es una estimación aproximada y no indica si alguien puede conducir con seguridad.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <location line="+0" />
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pounds or kilograms</source>
        <translation>Libras o kilogramos</translation>
    </message>
    <message>
        <location line="+125" />
        <source>Please enter the weight as a number greater than zero.</source>
        <translation>Introduzca el peso como un número mayor que cero.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Please enter the number of drinks as a number of zero or more.</source>
        <translation>Introduzca el número de copas como un número de cero o más.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Please enter the hours since the first drink as a number of zero or more.</source>
        <translation>Introduzca las horas desde la primera copa como un número de cero o más.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Drinks Had</source>
        <translation>Copas tomadas</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Drink name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drink had</source>
        <translation>Copa tomada</translation>
    </message>
    <message>
        <location line="+10" />
        <source>How many</source>
        <translation>Cuántas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Drinks had</source>
        <translation>Copas tomadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <location line="+7" />
        <source>With drinks listed here, the alcohol their recipes hold counts in place of the number of drinks.</source>
        <translation>Con bebidas en esta lista, cuenta el alcohol de sus recetas en lugar del número de copas.</translation>
    </message>
    <message>
        <location line="+65" />
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 oz</source>
        <translation>%1 oz</translation>
    </message>
</context>
<context>
    <name>ConversionWindow</name>
    <message>
        <location filename="../src/tools/ConversionWindow.cpp" line="+42" />
        <source>Amount to convert</source>
        <translation>Cantidad a convertir</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Converted amount</source>
        <translation>Cantidad convertida</translation>
    </message>
</context>
<context>
    <name>DrinkForm</name>
    <message>
        <location filename="../src/editing/DrinkForm.cpp" line="+70" />
        <source>Amount %1</source>
        <translation>Cantidad %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ingredient %1</source>
        <translation>Ingrediente %1</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <location filename="../src/tools/FindWindow.cpp" line="+72" />
        <location line="+2" />
        <source>Text to find</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear the text</source>
        <translation>Borrar el texto</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Drinks found</source>
        <translation>Bebidas encontradas</translation>
    </message>
</context>
<context>
    <name>IngredientListWindow</name>
    <message>
        <location filename="../src/lists/IngredientListWindow.cpp" line="+100" />
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+335" />
        <source>%1 of %2 ingredients</source>
        <translation>%1 de %2 ingredientes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1 ingredient</source>
        <translation>1 ingrediente</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 ingredients</source>
        <translation>%1 ingredientes</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../src/mainwindow/MainMenu.cpp" line="+38" />
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Restore from Backup...</source>
        <translation>&amp;Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Import Recipes...</source>
        <translation>Importar re&amp;cetas...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Export Recipes...</source>
        <translation>E&amp;xportar recetas...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import from &amp;Web Page...</source>
        <translation>Importar de página &amp;web...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Export &amp;Bar...</source>
        <translation>Exportar &amp;bar...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import B&amp;ar...</source>
        <translation>Importar b&amp;ar...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+17" />
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+2" />
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add Drink</source>
        <translation>&amp;Añadir bebida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Delete Drink</source>
        <translation>&amp;Eliminar bebida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Modify Drink</source>
        <translation>&amp;Modificar bebida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add &amp;Ingredients To Shopping List</source>
        <translation>Añadir &amp;ingredientes a la lista de la compra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favorites</source>
        <translation>Añadir a favoritas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove From Favorites</source>
        <translation>Quitar de favoritas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Submit Drink</source>
        <translation>E&amp;nviar bebida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Drink &amp;Picture...</source>
        <translation>Poner ima&amp;gen de la bebida...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Drink Picture</source>
        <translation>Quitar imagen de la bebida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Find Drink</source>
        <translation>&amp;Buscar bebida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Edit Current Stock</source>
        <translation>Editar inven&amp;tario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Shopping &amp;List</source>
        <translation>Editar &amp;lista de la compra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Ingredients</source>
        <translation>Editar ingredientes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Change Colors</source>
        <translation>&amp;Cambiar colores</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add/Remove Picture</source>
        <translation>Añadir/quitar imágenes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show All Drinks</source>
        <translation>Mostrar todas las bebidas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show &amp;Favorites</source>
        <translation>Mostrar &amp;favoritas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Search Drinks Available With Current Stock</source>
        <translation>Buscar bebidas posibles con el inventario</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Search All Non-Alcoholic Drinks</source>
        <translation>Buscar todas las bebidas sin alcohol</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Search Non-Alcoholic Drinks Available With Current Stock</source>
        <translation>Buscar bebidas sin alcohol posibles con el inventario</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save Drink List On Exit</source>
        <translation>Recordar la lista de bebidas al salir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Count Substitutes As In Stock</source>
        <translation>Contar sustitutos como en inventario</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort By Strength</source>
        <translation>Ordenar por graduación</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Check For Program and Drink Updates</source>
        <translation>&amp;Buscar actualizaciones del programa y de bebidas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calculate Blood Alcohol Level</source>
        <translation>Calcular alcohol en sangre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Measurement Sizes</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversion Calculator</source>
        <translation>Calculadora de conversión</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ingredient Substitutes</source>
        <translation>Sustitutos de ingredientes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bartender Tips</source>
        <translation>Consejos de bartender</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What To Buy Next</source>
        <translation>Qué comprar ahora</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Plan A Party</source>
        <translation>Planear una fiesta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Protect Recipes with a &amp;Passphrase...</source>
        <translation>Proteger las recetas con una &amp;contraseña...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="-2" />
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/MainWindow.cpp" line="+82" />
        <location line="+2" />
        <source>Search drinks</source>
        <translation>Buscar bebidas</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowEditCommands.cpp" line="+163" />
        <source>%1 is not in the view you had chosen; showing all drinks.</source>
        <translation>%1 no está en la vista elegida; se muestran todas las bebidas.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowFilter.cpp" line="+38" />
        <source>Only drinks with this tag</source>
        <translation>Solo bebidas con esta etiqueta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All tags</source>
        <translation>Todas las etiquetas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Only drinks rated this well</source>
        <translation>Solo bebidas con al menos esta valoración</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Any rating</source>
        <translation>Cualquier valoración</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only drinks of this strength</source>
        <translation>Solo bebidas de esta graduación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Any strength</source>
        <translation>Cualquier graduación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Light (under 10% ABV)</source>
        <translation>Suave (menos de 10 % vol.)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Medium (10 to 20% ABV)</source>
        <translation>Media (de 10 a 20 % vol.)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Strong (20% ABV or more)</source>
        <translation>Fuerte (20 % vol. o más)</translation>
    </message>
    <message>
        <location line="+68" />
        <source>Rate Drink</source>
        <translation>Valorar bebida</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowViews.cpp" line="+241" />
        <source>The drinks could not be read.</source>
        <translation>No se pudieron leer las bebidas.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No drink of this view passes the filter.</source>
        <translation>Ninguna bebida de esta vista pasa el filtro.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The current stock is empty. Add the bottles you have with Edit &gt; Edit Current Stock.</source>
        <translation>El inventario está vacío. Añada las botellas que tiene con Editar &gt; Editar inventario.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No non-alcoholic ingredient is in the current stock. Add some with Edit &gt; Edit Current Stock.</source>
        <translation>No hay ningún ingrediente sin alcohol en el inventario. Añada alguno con Editar &gt; Editar inventario.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The recipe database holds no drinks yet.</source>
        <translation>La base de recetas aún no tiene bebidas.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No favorites yet. Select a drink and choose Edit &gt; Add to Favorites.</source>
        <translation>Aún no hay favoritas. Seleccione una bebida y elija Editar &gt; Añadir a favoritas.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No drink can be made from the current stock alone.</source>
        <translation>No se puede preparar ninguna bebida solo con el inventario.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No drink is made of non-alcoholic ingredients only.</source>
        <translation>Ninguna bebida se hace solo con ingredientes sin alcohol.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No non-alcoholic drink can be made from the current stock alone.</source>
        <translation>No se puede preparar ninguna bebida sin alcohol solo con el inventario.</translation>
    </message>
</context>
<context>
    <name>MeasurementWindow</name>
    <message>
        <location filename="../src/tools/MeasurementWindow.cpp" line="+60" />
        <source>Measurement sizes</source>
        <translation>Medidas</translation>
    </message>
</context>
<context>
    <name>ModifySlideshowWindow</name>
    <message>
        <location filename="../src/mainwindow/ModifySlideshowWindow.cpp" line="+26" />
        <source>Add Custom Pictures</source>
        <translation>Añadir imágenes propias</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Press "Del" to remove a picture </source>
        <translation>Pulse «Supr» para quitar una imagen </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save/Exit</source>
        <translation>Guardar/Salir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</source>
        <translation>Archivos de imagen (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</translation>
    </message>
    <message>
        <location line="+42" />
        <source>The picture list could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la lista de imágenes en %1:
%2</translation>
    </message>
</context>
<context>
    <name>RatingStars</name>
    <message>
        <location filename="../src/mainwindow/RatingStars.cpp" line="+16" />
        <source>Your rating</source>
        <translation>Su valoración</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rate 1 star</source>
        <translation>Valorar con 1 estrella</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rate %1 stars</source>
        <translation>Valorar con %1 estrellas</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
</context>
<context>
    <name>RecipePane</name>
    <message>
        <location filename="../src/mainwindow/RecipePane.cpp" line="+51" />
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Picture of the drink</source>
        <translation>Imagen de la bebida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Glass</source>
        <translation>Vaso</translation>
    </message>
    <message>
        <location line="+68" />
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
</context>
<context>
    <name>ReferenceListWindow</name>
    <message>
        <location filename="../src/tools/ReferenceListWindow.cpp" line="+30" />
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../src/mainwindow/SplashWindow.cpp" line="+24" />
        <source>A bartender's companion</source>
        <translation>El compañero del bartender</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
</TS>