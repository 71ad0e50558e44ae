<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BloodAlcoholWindow</name>
    <message>
        <location filename="../src/tools/BloodAlcoholWindow.cpp" line="+96" />
        <source>The result is a rough estimate and no guide to whether anyone can drive safely.</source>
        <translation>Das Ergebnis ist eine grobe Schätzung und sagt nicht, ob jemand sicher fahren kann.</translation>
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
        <translation>Pfund oder Kilogramm</translation>
    </message>
    <message>
        <location line="+125" />
        <source>Please enter the weight as a number greater than zero.</source>
        <translation>Bitte geben Sie das Gewicht als Zahl größer als null ein.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Please enter the number of drinks as a number of zero or more.</source>
        <translation>Bitte geben Sie die Anzahl der Drinks als Zahl von null oder mehr ein.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Please enter the hours since the first drink as a number of zero or more.</source>
        <translation>Bitte geben Sie die Stunden seit dem ersten Drink als Zahl von null oder mehr ein.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Drinks Had</source>
        <translation>Getrunkene Drinks</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Drink name</source>
        <translation>Name des Drinks</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drink had</source>
        <translation>Getrunkener Drink</translation>
    </message>
    <message>
        <location line="+10" />
        <source>How many</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Drinks had</source>
        <translation>Getrunkene Drinks</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drink</source>
        <translation>Drink</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <location line="+7" />
        <source>With drinks listed here, the alcohol their recipes hold counts in place of the number of drinks.</source>
        <translation>Stehen hier Drinks, zählt der Alkohol ihrer Rezepte anstelle der Anzahl der Drinks.</translation>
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
        <translation>Umzurechnende Menge</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Converted amount</source>
        <translation>Umgerechnete Menge</translation>
    </message>
</context>
<context>
    <name>DrinkForm</name>
    <message>
        <location filename="../src/editing/DrinkForm.cpp" line="+70" />
        <source>Amount %1</source>
        <translation>Menge %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ingredient %1</source>
        <translation>Zutat %1</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <location filename="../src/tools/FindWindow.cpp" line="+72" />
        <location line="+2" />
        <source>Text to find</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear the text</source>
        <translation>Text leeren</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Drinks found</source>
        <translation>Gefundene Drinks</translation>
    </message>
</context>
<context>
    <name>IngredientListWindow</name>
    <message>
        <location filename="../src/lists/IngredientListWindow.cpp" line="+100" />
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+335" />
        <source>%1 of %2 ingredients</source>
        <translation>%1 von %2 Zutaten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1 ingredient</source>
        <translation>1 Zutat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 ingredients</source>
        <translation>%1 Zutaten</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../src/mainwindow/MainMenu.cpp" line="+38" />
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Restore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Import Recipes...</source>
        <translation>Rezepte &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Export Recipes...</source>
        <translation>Rezepte &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import from &amp;Web Page...</source>
        <translation>Von Websei&amp;te importieren...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Export &amp;Bar...</source>
        <translation>Bar e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import B&amp;ar...</source>
        <translation>B&amp;ar importieren...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+17" />
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+2" />
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add Drink</source>
        <translation>Drink &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Delete Drink</source>
        <translation>Drink &amp;löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Modify Drink</source>
        <translation>Drink ä&amp;ndern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add &amp;Ingredients To Shopping List</source>
        <translation>&amp;Zutaten auf die Einkaufsliste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove From Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Submit Drink</source>
        <translation>Drink einrei&amp;chen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Drink &amp;Picture...</source>
        <translation>Drink&amp;bild festlegen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Drink Picture</source>
        <translation>Drinkbild entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Find Drink</source>
        <translation>Drink &amp;suchen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Edit Current Stock</source>
        <translation>Barbes&amp;tand bearbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Shopping &amp;List</source>
        <translation>Einkaufsliste bearbeit&amp;en</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Ingredients</source>
        <translation>Zutaten bearbeiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Change Colors</source>
        <translation>&amp;Farben ändern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add/Remove Picture</source>
        <translation>Bilder hinzufügen/entfernen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show All Drinks</source>
        <translation>Alle Drinks zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show &amp;Favorites</source>
        <translation>&amp;Favoriten zeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Search Drinks Available With Current Stock</source>
        <translation>Mit dem Barbestand mixbare Drinks suchen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Search All Non-Alcoholic Drinks</source>
        <translation>Alle alkoholfreien Drinks suchen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Search Non-Alcoholic Drinks Available With Current Stock</source>
        <translation>Mit dem Barbestand mixbare alkoholfreie Drinks suchen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save Drink List On Exit</source>
        <translation>Drinkliste beim Beenden merken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Count Substitutes As In Stock</source>
        <translation>Ersatzzutaten als vorrätig zählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort By Strength</source>
        <translation>Nach Stärke sortieren</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Check For Program and Drink Updates</source>
        <translation>Nach Programm- und Drink-Updates &amp;suchen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calculate Blood Alcohol Level</source>
        <translation>Blutalkohol berechnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Measurement Sizes</source>
        <translation>Maße</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversion Calculator</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ingredient Substitutes</source>
        <translation>Ersatzzutaten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bartender Tips</source>
        <translation>Barkeeper-Tipps</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What To Buy Next</source>
        <translation>Was als Nächstes kaufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Plan A Party</source>
        <translation>Eine Party planen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Protect Recipes with a &amp;Passphrase...</source>
        <translation>Rezepte mit einem &amp;Passwort schützen...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="-2" />
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/MainWindow.cpp" line="+82" />
        <location line="+2" />
        <source>Search drinks</source>
        <translation>Drinks suchen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Drinks</source>
        <translation>Drinks</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowEditCommands.cpp" line="+163" />
        <source>%1 is not in the view you had chosen; showing all drinks.</source>
        <translation>%1 ist nicht in der gewählten Ansicht; alle Drinks werden gezeigt.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowFilter.cpp" line="+38" />
        <source>Only drinks with this tag</source>
        <translation>Nur Drinks mit diesem Schlagwort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All tags</source>
        <translation>Alle Schlagwörter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Only drinks rated this well</source>
        <translation>Nur Drinks mit mindestens dieser Bewertung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Any rating</source>
        <translation>Jede Bewertung</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only drinks of this strength</source>
        <translation>Nur Drinks dieser Stärke</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Any strength</source>
        <translation>Jede Stärke</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Light (under 10% ABV)</source>
        <translation>Leicht (unter 10 % vol)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Medium (10 to 20% ABV)</source>
        <translation>Mittel (10 bis 20 % vol)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Strong (20% ABV or more)</source>
        <translation>Stark (20 % vol oder mehr)</translation>
    </message>
    <message>
        <location line="+68" />
        <source>Rate Drink</source>
        <translation>Drink bewerten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowViews.cpp" line="+241" />
        <source>The drinks could not be read.</source>
        <translation>Die Drinks konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No drink of this view passes the filter.</source>
        <translation>Kein Drink dieser Ansicht passt zum Filter.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The current stock is empty. Add the bottles you have with Edit &gt; Edit Current Stock.</source>
        <translation>Der Barbestand ist leer. Tragen Sie Ihre Flaschen unter Bearbeiten &gt; Barbestand bearbeiten ein.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No non-alcoholic ingredient is in the current stock. Add some with Edit &gt; Edit Current Stock.</source>
        <translation>Keine alkoholfreie Zutat ist im Barbestand. Tragen Sie welche unter Bearbeiten &gt; Barbestand bearbeiten ein.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The recipe database holds no drinks yet.</source>
        <translation>Die Rezeptdatenbank enthält noch keine Drinks.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No favorites yet. Select a drink and choose Edit &gt; Add to Favorites.</source>
        <translation>Noch keine Favoriten. Wählen Sie einen Drink und dann Bearbeiten &gt; Zu Favoriten hinzufügen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No drink can be made from the current stock alone.</source>
        <translation>Aus dem Barbestand allein lässt sich kein Drink mixen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No drink is made of non-alcoholic ingredients only.</source>
        <translation>Kein Drink besteht nur aus alkoholfreien Zutaten.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No non-alcoholic drink can be made from the current stock alone.</source>
        <translation>Aus dem Barbestand allein lässt sich kein alkoholfreier Drink mixen.</translation>
    </message>
</context>
<context>
    <name>MeasurementWindow</name>
    <message>
        <location filename="../src/tools/MeasurementWindow.cpp" line="+60" />
        <source>Measurement sizes</source>
        <translation>Maße</translation>
    </message>
</context>
<context>
    <name>ModifySlideshowWindow</name>
    <message>
        <location filename="../src/mainwindow/ModifySlideshowWindow.cpp" line="+26" />
        <source>Add Custom Pictures</source>
        <translation>Eigene Bilder hinzufügen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Press "Del" to remove a picture </source>
        <translation>Drücken Sie „Entf“, um ein Bild zu entfernen </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save/Exit</source>
        <translation>Speichern/Schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</source>
        <translation>Bilddateien (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</translation>
    </message>
    <message>
        <location line="+42" />
        <source>The picture list could not be saved to %1:
%2</source>
        <translation>Die Bilderliste konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>RatingStars</name>
    <message>
        <location filename="../src/mainwindow/RatingStars.cpp" line="+16" />
        <source>Your rating</source>
        <translation>Ihre Bewertung</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rate 1 star</source>
        <translation>Mit 1 Stern bewerten</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rate %1 stars</source>
        <translation>Mit %1 Sternen bewerten</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
</context>
<context>
    <name>RecipePane</name>
    <message>
        <location filename="../src/mainwindow/RecipePane.cpp" line="+51" />
        <source>Drink</source>
        <translation>Drink</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Picture of the drink</source>
        <translation>Bild des Drinks</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location line="+68" />
        <source>Tags: %1</source>
        <translation>Schlagwörter: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
</context>
<context>
    <name>ReferenceListWindow</name>
    <message>
        <location filename="../src/tools/ReferenceListWindow.cpp" line="+30" />
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../src/mainwindow/SplashWindow.cpp" line="+24" />
        <source>A bartender's companion</source>
        <translation>Der Begleiter für Barkeeper</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>