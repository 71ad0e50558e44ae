<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/appearance/AboutWindow.cpp" line="+44"/>
        <source>This program is protected by copyright law. Copying, selling or passing on this program or any part of it without the written permission of </source>
        <translation>Dieses Programm ist urheberrechtlich geschützt. Das Kopieren, Verkaufen oder Weitergeben dieses Programms oder eines Teils davon ohne die schriftliche Erlaubnis von </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> is not allowed and may lead to claims for damages and to criminal prosecution.</source>
        <translation> ist nicht gestattet und kann Schadensersatzforderungen und Strafverfolgung nach sich ziehen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pourwell logo</source>
        <translation>Logo von Pourwell</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Version </source>
        <translation> Version </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
</context>
<context>
    <name>AddDrinkWindow</name>
    <message>
        <location filename="../src/editing/AddDrinkWindow.cpp" line="+10"/>
        <source>Add Drink</source>
        <translation>Drink hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>BarArchive</name>
    <message>
        <location filename="../src/safekeeping/BarArchive.cpp" line="+205"/>
        <source>%1 holds two files named &quot;%2&quot;; nothing was read.</source>
        <translation>%1 enthält zwei Dateien namens „%2“; es wurde nichts gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a readable bar archive: %2.</source>
        <translation>%1 ist kein lesbares Bar-Archiv: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds more than %2 files; a bar archive holds fewer.</source>
        <translation>%1 enthält mehr als %2 Dateien; ein Bar-Archiv enthält weniger.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds a file named &quot;%2&quot;, which would land outside the archive&apos;s folders; nothing was read.</source>
        <translation>%1 enthält eine Datei namens „%2“, die außerhalb der Ordner des Archivs landen würde; es wurde nichts gelesen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is missing from the archive.</source>
        <translation>%1 fehlt im Archiv.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is encrypted; it reads only with its passphrase.</source>
        <translation>%1 ist verschlüsselt; es lässt sich nur mit seiner Passphrase lesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passphrase given does not open %1; nothing was read.</source>
        <translation>Die angegebene Passphrase öffnet %1 nicht; nichts wurde gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+42"/>
        <source>%1 unpacks to more than a bar archive may hold; nothing was read.</source>
        <translation>%1 entpackt zu mehr, als ein Bar-Archiv enthalten darf; es wurde nichts gelesen.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>%1: %2 is not readable JSON (%3).</source>
        <translation>%1: %2 ist kein lesbares JSON (%3).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 holds more than %2 slideshow pictures; nothing was read.</source>
        <translation>%1 enthält mehr als %2 Bilder für die Diashow; nichts wurde gelesen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no name, or one longer than 255 characters.</source>
        <translation>%1 hat keinen Namen oder einen mit mehr als 255 Zeichen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 has a strength that is not a number from 0 to 100.</source>
        <translation>%1 hat eine Stärke, die keine Zahl von 0 bis 100 ist.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: a color scheme</source>
        <translation>%1: ein Farbschema</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2 names a slideshow picture &quot;%3&quot; that is no plain file name.</source>
        <translation>%1: %2 nennt ein Diashow-Bild „%3“, das kein einfacher Dateiname ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2%3 is no picture.</source>
        <translation>%1: %2%3 ist kein Bild.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+13"/>
        <location line="+8"/>
        <location line="+12"/>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be made private to you.</source>
        <translation>%1 kann nicht auf Sie allein beschränkt werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+35"/>
        <source>%1 is no bar archive: it has no %2.</source>
        <translation>%1 ist kein Bar-Archiv: es fehlt %2.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is no bar archive: its %2 names another format.</source>
        <translation>%1 ist kein Bar-Archiv: seine %2 nennt ein anderes Format.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is no bar archive: its %2 gives no format version.</source>
        <translation>%1 ist kein Bar-Archiv: Seine %2 nennt keine Formatversion.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was written by a newer version of the program (bar format %2); this one reads format %3.</source>
        <translation>%1 wurde von einer neueren Version des Programms geschrieben (Bar-Format %2); diese liest Format %3.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>1 drink</source>
        <translation>1 Drink</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%Ln drinks</source>
        <translation>
            <numerusform>%Ln Drink</numerusform>
            <numerusform>%Ln Drinks</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 ingredient</source>
        <translation>1 Zutat</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln ingredients</source>
        <translation>
            <numerusform>%Ln Zutat</numerusform>
            <numerusform>%Ln Zutaten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 favorite</source>
        <translation>1 Favorit</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln favorites</source>
        <translation>
            <numerusform>%Ln Favorit</numerusform>
            <numerusform>%Ln Favoriten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 color scheme</source>
        <translation>1 Farbschema</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln color schemes</source>
        <translation>
            <numerusform>%Ln Farbschema</numerusform>
            <numerusform>%Ln Farbschemata</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 slideshow picture</source>
        <translation>1 Diashow-Bild</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln slideshow pictures</source>
        <translation>
            <numerusform>%Ln Diashow-Bild</numerusform>
            <numerusform>%Ln Diashow-Bilder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 (%3 in stock, %4 on the shopping list), %5, %6 and %7</source>
        <translation>%1, %2 (%3 im Barbestand, %4 auf der Einkaufsliste), %5, %6 und %7</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, written by %1</source>
        <translation>, geschrieben von %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>No room for the new bar beside %1: %2</source>
        <translation>Kein Platz für die neue Bar neben %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The bar&apos;s slideshow pictures cannot be written: %1</source>
        <translation>Die Diashow-Bilder der Bar können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bar is in place, but its slideshow pictures are not: %1</source>
        <translation>Die Bar ist übernommen, ihre Diashow-Bilder aber nicht: %1</translation>
    </message>
</context>
<context>
    <name>BloodAlcohol</name>
    <message>
        <location filename="../src/tools/BloodAlcohol.cpp" line="+79"/>
        <source>Slight mood changes</source>
        <translation>Leichte Stimmungsschwankungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legally drunk, deterioration of reaction time and control.</source>
        <translation>Rechtlich betrunken, Reaktionszeit und Kontrolle lassen nach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Impaired balance, movement, and coordination. Difficulty standing, walking, talking.</source>
        <translation>Gleichgewicht, Bewegung und Koordination gestört. Schwierigkeiten beim Stehen, Gehen, Sprechen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decreased pain and sensation. Erratic emotions.</source>
        <translation>Weniger Schmerz und Empfindung. Sprunghafte Gefühle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diminished reflexes. Semi-consciousness. </source>
        <translation>Geschwächte Reflexe. Dämmerzustand. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loss of consciousness. Very limited reflexes. Anesthetic effects. </source>
        <translation>Bewusstlosigkeit. Stark eingeschränkte Reflexe. Betäubende Wirkung. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Death from respiratory arrest</source>
        <translation>Tod durch Atemstillstand</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You are completely sober</source>
        <translation>Sie sind völlig nüchtern</translation>
    </message>
</context>
<context>
    <name>BloodAlcoholWindow</name>
    <message>
        <location filename="../src/tools/BloodAlcoholWindow.cpp" line="+63"/>
        <location line="+10"/>
        <source>Calculate Blood Alcohol Level</source>
        <translation>Blutalkohol berechnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number Of Drinks:</source>
        <translation>Anzahl Drinks:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hours Since First Drink:</source>
        <translation>Stunden seit dem ersten Drink:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BAL:</source>
        <translation>BAK:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 oz Beer, 5 oz wine, or 1.25 oz hard liquor</source>
        <translation>12 oz Bier, 5 oz Wein oder 1,25 oz Spirituose</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This should be used as an estimate.  If you drink and need to drive have a designated driver.</source>
        <translation>Dies ist nur eine Schätzung.  Wer trinkt und fahren muss, braucht einen nüchternen Fahrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The result is a rough estimate and no guide to whether anyone can drive safely.</source>
        <translation>Das Ergebnis ist eine grobe Schätzung und sagt nicht, ob jemand sicher fahren kann.</translation>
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
        <translation>Pfund oder Kilogramm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Please enter the weight as a number greater than zero.</source>
        <translation>Bitte geben Sie das Gewicht als Zahl größer als null ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter the number of drinks as a number of zero or more.</source>
        <translation>Bitte geben Sie die Anzahl der Drinks als Zahl von null oder mehr ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter the hours since the first drink as a number of zero or more.</source>
        <translation>Bitte geben Sie die Stunden seit dem ersten Drink als Zahl von null oder mehr ein.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drinks Had</source>
        <translation>Getrunkene Drinks</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drink name</source>
        <translation>Name des Drinks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drink had</source>
        <translation>Getrunkener Drink</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How many</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drinks had</source>
        <translation>Getrunkene Drinks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drink</source>
        <translation>Drink</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With drinks listed here, the alcohol their recipes hold counts in place of the number of drinks.</source>
        <translation>Stehen hier Drinks, zählt der Alkohol ihrer Rezepte anstelle der Anzahl der Drinks.</translation>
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
        <translation>Bringt die meisten Drinks einen Schritt näher:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What To Buy Next</source>
        <translation>Was als Nächstes kaufen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ingredients that complete a drink</source>
        <translation>Zutaten, die einen Drink vervollständigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ingredients that bring drinks closer</source>
        <translation>Zutaten, die Drinks näher bringen</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Completes</source>
        <translation>Vervollständigt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two away</source>
        <translation>Zwei fehlen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add to Shopping List</source>
        <translation>&amp;Auf die Einkaufsliste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No single ingredient would complete another drink.</source>
        <translation>Keine einzelne Zutat würde einen weiteren Drink vervollständigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 ingredient would complete at least one more drink%1. Open it to see its drinks.</source>
        <translation>1 Zutat würde mindestens einen weiteren Drink vervollständigen%1. Öffnen Sie sie, um ihre Drinks zu sehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ingredients would each complete at least one more drink%2. Open one to see its drinks.</source>
        <translation>%1 Zutaten würden jeweils mindestens einen weiteren Drink vervollständigen%2. Öffnen Sie eine, um ihre Drinks zu sehen.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source> (substitutes count as in stock)</source>
        <translation> (Ersatzzutaten zählen als vorrätig)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select the ingredients to add first.</source>
        <translation>Wählen Sie zuerst die hinzuzufügenden Zutaten aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added to the shopping list: %1.</source>
        <translation>Auf die Einkaufsliste gesetzt: %1.</translation>
    </message>
</context>
<context>
    <name>CipherUpgrade</name>
    <message>
        <location filename="../src/platform/CipherUpgrade.cpp" line="+38"/>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 could not be created.</source>
        <translation>Die Datei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file rewritten in the new format did not read back whole.</source>
        <translation>Die im neuen Format geschriebene Datei ließ sich nicht vollständig zurücklesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file rewritten in the new format could not take the old one&apos;s place.</source>
        <translation>Die im neuen Format geschriebene Datei konnte nicht an die Stelle der alten treten.</translation>
    </message>
</context>
<context>
    <name>ColorWindow</name>
    <message>
        <location filename="../src/appearance/ColorWindow.cpp" line="+75"/>
        <source>Color Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;itles</source>
        <translation>Übe&amp;rschriften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B&amp;uttons</source>
        <translation>&amp;Schaltflächen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;List/Text Boxes</source>
        <translation>&amp;Listen/Textfelder</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Reset To Default</source>
        <translation>Auf Standard &amp;zurücksetzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Color scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Color Scheme</source>
        <translation>Farbschema wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Scheme name</source>
        <translation>Name des Schemas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save Scheme</source>
        <translation>Schema s&amp;peichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLineTools.cpp" line="+67"/>
        <source>Backed up to %1</source>
        <translation>Gesichert in %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restored %1; the recipes it replaced are backed up in %2</source>
        <translation>%1 wiederhergestellt; die ersetzten Rezepte sind gesichert in %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was restored</source>
        <translation>nichts wurde wiederhergestellt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bar is in %1</source>
        <translation>Die Bar ist in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not encrypted: anyone who can read it can read your recipes and notes (POURWELL_BAR_PASSPHRASE encrypts it).</source>
        <translation>Es ist nicht verschlüsselt: Wer es lesen kann, kann Ihre Rezepte und Notizen lesen (POURWELL_BAR_PASSPHRASE verschlüsselt es).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is encrypted with the passphrase in POURWELL_BAR_PASSPHRASE.</source>
        <translation>Es ist mit der Passphrase in POURWELL_BAR_PASSPHRASE verschlüsselt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is encrypted: give its passphrase in POURWELL_BAR_PASSPHRASE or on a terminal</source>
        <translation>%1 ist verschlüsselt: Geben Sie seine Passphrase in POURWELL_BAR_PASSPHRASE oder in einem Terminal an</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds %2</source>
        <translation>%1 enthält %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bar is in place; the recipes it replaced are backed up in %1</source>
        <translation>Die Bar ist übernommen; die ersetzten Rezepte sind gesichert in %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the bar was not imported</source>
        <translation>die Bar wurde nicht importiert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is no format &quot;%1&quot;; the formats are jsonld, csv, xml and html (read only)</source>
        <translation>es gibt kein Format „%1“; die Formate sind jsonld, csv, xml und html (nur lesen)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--import needs at least one drink file</source>
        <translation>--import braucht mindestens eine Drink-Datei</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>nothing was imported</source>
        <translation>nichts wurde importiert</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the availability index lists other drinks than the recipes and the stock give</source>
        <translation>der Verfügbarkeitsindex listet andere Drinks, als Rezepte und Bestand ergeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The views&apos; stored flags agree with the recipes and the stock.</source>
        <translation>Die gespeicherten Markierungen der Ansichten stimmen mit den Rezepten und dem Barbestand überein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>what drink %1 lacks from the stock is stored wrongly</source>
        <translation>was Drink %1 im Barbestand fehlt, ist falsch gespeichert</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n drinks&apos; stored needs disagree with the recipes; they will be worked out afresh.</source>
        <translation>
            <numerusform>Bei %n Drink stimmt der gespeicherte Bedarf nicht mit dem Rezept überein; er wird neu ermittelt.</numerusform>
            <numerusform>Bei %n Drinks stimmt der gespeicherte Bedarf nicht mit den Rezepten überein; er wird neu ermittelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n drinks&apos; indexed words disagree with their names and directions; the index will be built afresh.</source>
        <translation>
            <numerusform>Bei %n Drink stimmen die indizierten Wörter nicht mit Name und Zubereitung überein; der Index wird neu aufgebaut.</numerusform>
            <numerusform>Bei %n Drinks stimmen die indizierten Wörter nicht mit Namen und Zubereitung überein; der Index wird neu aufgebaut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n drinks&apos; stored strengths disagree with their recipes; they will be worked out afresh.</source>
        <translation>
            <numerusform>Bei %n Drink stimmt die gespeicherte Stärke nicht mit dem Rezept überein; sie wird neu berechnet.</numerusform>
            <numerusform>Bei %n Drinks stimmt die gespeicherte Stärke nicht mit den Rezepten überein; sie wird neu berechnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>%n stored flags disagree with the recipes; their views will be worked out afresh.</source>
        <translation>
            <numerusform>%n gespeicherte Markierung stimmt nicht mit den Rezepten überein; ihre Ansicht wird neu ermittelt.</numerusform>
            <numerusform>%n gespeicherte Markierungen stimmen nicht mit den Rezepten überein; ihre Ansichten werden neu ermittelt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-34"/>
        <source>the words of drink %1 are indexed wrongly</source>
        <translation>die Wörter von Drink %1 sind falsch indiziert</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>--on-conflict takes skip, rename or replace, not &quot;%1&quot;</source>
        <translation>--on-conflict erwartet skip, rename oder replace, nicht „%1“</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>the strength of drink %1 is stored wrongly</source>
        <translation>die Stärke von Drink %1 ist falsch gespeichert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>drink %1 (%2) is flagged wrongly</source>
        <translation>Drink %1 (%2) ist falsch markiert</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--list takes one of: %1</source>
        <translation>--list erwartet eines von: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--export needs at least one drink name, or --all</source>
        <translation>--export braucht mindestens einen Drink-Namen oder --all</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>there is no drink named &quot;%1&quot;</source>
        <translation>es gibt keinen Drink namens „%1“</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>in stock: %1</source>
        <translation>im Barbestand: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no ingredient is named &quot;%1&quot;</source>
        <translation>keine Zutat heißt „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the stock is unchanged</source>
        <translation>der Barbestand ist unverändert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no list &quot;%1&quot;; the lists are stock and shopping</source>
        <translation>es gibt keine Liste „%1“; die Listen sind stock und shopping</translation>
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
        <translation>Aufruf: pourwell [Optionen]
        pourwell --import DATEI... [--format jsonld|html|xml] [--on-conflict skip|rename|replace]
        pourwell --export NAME... | --all [--format jsonld|csv|xml] [-o DATEI]
        pourwell --import-stock DATEI.csv
        pourwell --export-list stock|shopping [-o DATEI]
        pourwell --export-bar DATEI.zip | --import-bar DATEI.zip
        pourwell --list ANSICHT
        pourwell --check
        pourwell --backup DATEI
        pourwell --restore DATEI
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
        <translation>  -h, --help           Diese Hilfe zeigen.
  -v, --version        Die Version zeigen.
  --import DATEI...    Drink-Dateien, schema.org-Rezeptdateien (JSON-LD) oder gespeicherte
                       Webseiten (HTML) in die Rezepte übernehmen, ohne Fenster. Eine fehlerhafte
                       Datei ändert nichts (Exit-Status 1).
  --on-conflict WAS    Mit --import, für einen Drink, dessen Name schon vorhanden ist: skip
                       (überspringen, die Vorgabe), rename (umbenennen, „PALOMA (2)“) oder replace
                       (den vorhandenen Drink ersetzen).
  --export NAME...     Die genannten Drinks als eine Drink-Datei (UTF-8) auf die Standardausgabe
                       schreiben.
  --all                Mit --export: alle Drinks.
  --format FORMAT      jsonld (schema.org-Rezepte), html (gespeicherte Webseiten, zum Import), csv
                       (die Drinkliste, zum Export) oder xml (Drink-Dateien). Ohne diese Angabe
                       entscheidet die Dateiendung: .json und .jsonld sind JSON-LD, .html und .htm
                       Webseiten, .csv CSV, alle anderen Drink-Dateien.
  -o, --output DATEI   Mit --export oder --export-list: in DATEI statt auf die Standardausgabe
                       schreiben.
  --import-stock DATEI
                       Die Zutaten, die eine CSV-Datei nennt (eine je Zeile), in den Barbestand
                       aufnehmen. Namen, die keine Zutat trägt, werden ausgegeben (Exit-Status 1),
                       nicht angelegt.
  --export-list LISTE  Den Barbestand oder die Einkaufsliste (stock, shopping) als CSV schreiben.
  --export-bar DATEI   Die ganze Bar in ein .zip-Archiv schreiben: Drinks, Zutaten mit ihren
                       Bestands- und Einkaufsmarken, Favoriten, Farbschemata, Diashow-Bilder.
  --import-bar DATEI   Ausgeben, was ein Bar-Archiv enthält, und dann die ganze Bar dadurch
                       ersetzen; die ersetzten Rezepte werden vorher im Ordner Backups gesichert.
  --list ANSICHT       Die Drinks einer Ansicht ausgeben, einen je Zeile, wie das Fenster sie
                       zeigt: all, favorites, can-make, non-alcoholic oder non-alcoholic-can-make.
  --check              Die mixbaren und alkoholfreien Ansichten neu ermitteln und mit dem
                       Gespeicherten vergleichen; eine Abweichung wird genannt (Exit-Status 1) und
                       behoben.
  --backup DATEI       Eine vollständige Kopie der Rezepte, verschlüsselt wie sie sind, in DATEI
                       schreiben.
  --restore DATEI      Die Rezepte durch die einer Sicherung ersetzen; die ersetzten Rezepte werden
                       vorher im Ordner Backups gesichert.
  --lang SPRACHE       Diese Sprache (de, es, en) statt der des Systems sprechen.

Geschützte Rezepte öffnen sich mit der Passphrase in POURWELL_PASSPHRASE oder einer, die im
Terminal erfragt wird. Bar-Archive werden mit der Passphrase in POURWELL_BAR_PASSPHRASE
verschlüsselt, wenn sie gesetzt ist; ein verschlüsseltes öffnet sich damit oder mit einer, die im
Terminal erfragt wird. Ohne Befehl öffnet Pourwell sein Fenster; dazu braucht es eine grafische
Sitzung.
</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Try &apos;pourwell --help&apos;.</source>
        <translation>Mehr mit &apos;pourwell --help&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A bartender&apos;s companion: recipes, bar stock and shopping list.</source>
        <translation>Der Begleiter für die Bar: Rezepte, Barbestand und Einkaufsliste.</translation>
    </message>
</context>
<context>
    <name>ConflictQuestion</name>
    <message numerus="yes">
        <location filename="../src/windows/ConflictQuestion.cpp" line="+26"/>
        <source>and %Ln more</source>
        <translation>
            <numerusform>und %Ln weiterer</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your recipes have a drink named %1 already.</source>
        <translation>Ihre Rezepte enthalten schon einen Drink namens %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your recipes have drinks of these names already: %1.</source>
        <translation>Ihre Rezepte enthalten schon Drinks dieser Namen: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skip it, import it under a new name, or replace yours?</source>
        <translation>Überspringen, unter neuem Namen importieren oder Ihren ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip them, import them under new names, or replace yours?</source>
        <translation>Überspringen, unter neuen Namen importieren oder Ihre ersetzen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import Under a &amp;New Name</source>
        <translation>Unter &amp;neuem Namen importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
</context>
<context>
    <name>ConversionWindow</name>
    <message>
        <location filename="../src/tools/ConversionWindow.cpp" line="+22"/>
        <source>Conversion Calculator</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Amount to convert</source>
        <translation>Umzurechnende Menge</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Converted amount</source>
        <translation>Umgerechnete Menge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Non-numeric character entered</source>
        <translation>Ein Zeichen ist keine Ziffer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>DBLib</name>
    <message>
        <location filename="../src/store/DBLib.cpp" line="+64"/>
        <source>The file exists already.</source>
        <translation>Die Datei gibt es schon.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>drink</source>
        <comment>what has no number left</comment>
        <translation>Drinks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recipe database holds the largest %1 number there can be; no new %1 can be added.</source>
        <translation>Die Rezeptdatenbank hat die höchste mögliche Nummer für %1 erreicht; es lassen sich keine weiteren %1 hinzufügen.</translation>
    </message>
    <message>
        <location filename="../src/store/DBLibRecordWriter.cpp" line="+63"/>
        <source>ingredient</source>
        <comment>what has no number left</comment>
        <translation>Zutaten</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../src/platform/DataFolder.cpp" line="+100"/>
        <source>The data folder %1 could not be created.</source>
        <translation>Der Datenordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>DrinkDetail</name>
    <message>
        <location filename="../src/store/DrinkDetail.cpp" line="+90"/>
        <source>(optional)</source>
        <translation>(optional)</translation>
    </message>
</context>
<context>
    <name>DrinkFileImport</name>
    <message>
        <location filename="../src/exchange/DrinkFileImport.cpp" line="+70"/>
        <source>1 drink added</source>
        <translation>1 Drink hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln drinks added</source>
        <translation>
            <numerusform>%Ln Drink hinzugefügt</numerusform>
            <numerusform>%Ln Drinks hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln skipped because a drink of the same name exists</source>
        <translation>
            <numerusform>%Ln übersprungen, weil es einen Drink dieses Namens schon gibt</numerusform>
            <numerusform>%Ln übersprungen, weil es Drinks dieser Namen schon gibt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln of them under a new name</source>
        <translation>
            <numerusform>davon %Ln unter neuem Namen</numerusform>
            <numerusform>davon %Ln unter neuen Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln of them in place of a drink of the same name</source>
        <translation>
            <numerusform>davon %Ln anstelle eines Drinks gleichen Namens</numerusform>
            <numerusform>davon %Ln anstelle von Drinks gleichen Namens</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taken as bottles the bar has: %1.</source>
        <translation>Als Flaschen der Bar übernommen: %1.</translation>
    </message>
</context>
<context>
    <name>DrinkFileReader</name>
    <message>
        <location filename="../src/exchange/DrinkFileReader.cpp" line="+95"/>
        <source>%1 is not valid UTF-8 text.</source>
        <translation>%1 ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is written in the encoding &quot;%2&quot;, which Pourwell cannot read.</source>
        <translation>%1 ist in der Kodierung „%2“ geschrieben, die Pourwell nicht lesen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds bytes that mean nothing in its encoding.</source>
        <translation>%1 enthält Bytes, die in seiner Kodierung nichts bedeuten.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1: the glass type of &quot;%2&quot; is not a glass number.</source>
        <translation>%1: das Glas von „%2“ ist keine Glasnummer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no &lt;%2&gt; element.</source>
        <translation>%1 hat kein Element &lt;%2&gt;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: its picture is not named as the exchange names pictures.</source>
        <translation>%1: sein Bild ist nicht so benannt, wie die Drink-Börse Bilder benennt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: its picture is not a JPEG, PNG, GIF or WebP picture of at most 512 KiB.</source>
        <translation>%1: sein Bild ist kein JPEG-, PNG-, GIF- oder WebP-Bild von höchstens 512 KiB.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 holds a character that is no character (a lone surrogate such as &amp;#xD800;, or a replacement mark).</source>
        <translation>%1 enthält ein Zeichen, das kein Zeichen ist (ein einzelnes Surrogat wie &amp;#xD800; oder ein Ersatzzeichen).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds the control character U+%2.</source>
        <translation>%1 enthält das Steuerzeichen U+%2.</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>%1 holds more than %2 drinks.</source>
        <translation>%1 enthält mehr als %2 Drinks.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no name.</source>
        <translation>%1 hat keinen Namen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>%1: its name</source>
        <translation>%1: der Name</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1: its directions</source>
        <translation>%1: die Zubereitung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has more than %2 ingredients.</source>
        <translation>%1 hat mehr als %2 Zutaten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no ingredient.</source>
        <translation>%1 nennt keine Zutat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its amount</source>
        <translation>%1: die Menge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: its substitute</source>
        <translation>%1: der Ersatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: its strength (&lt;abv&gt;) is not a number from 0 to 100.</source>
        <translation>%1: die Stärke (&lt;abv&gt;) ist keine Zahl von 0 bis 100.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 is larger than a drink file can be (64 MiB).</source>
        <translation>%1 ist größer, als eine Drink-Datei sein kann (64 MiB).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a NUL character (&amp;#0;).</source>
        <translation>%1 enthält ein NUL-Zeichen (&amp;#0;).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a readable drink file: %2 at byte %3.</source>
        <translation>%1 ist keine lesbare Drink-Datei: %2 bei Byte %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 nests its elements deeper than a drink file does.</source>
        <translation>%1 verschachtelt seine Elemente tiefer als eine Drink-Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a drink file: its root element &lt;%2&gt; holds no drinks.</source>
        <translation>%1 ist keine Drink-Datei: sein Wurzelelement &lt;%2&gt; enthält keine Drinks.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is larger than %2 can be (%3 MiB).</source>
        <translation>%1 ist größer, als %2 sein kann (%3 MiB).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>a drink file</source>
        <translation>eine Drink-Datei</translation>
    </message>
</context>
<context>
    <name>DrinkForm</name>
    <message>
        <location filename="../src/editing/DrinkForm.cpp" line="+52"/>
        <source>Drink Name:</source>
        <translation>Name des Drinks:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Glasstype:</source>
        <translation>Glas:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Amount       Ingredients                                            Directions</source>
        <translation>Menge        Zutaten                                                Zubereitung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Amount %1</source>
        <translation>Menge %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Amount (ex. 1/2 oz)</source>
        <translation>Menge eingeben (z. B. 2 cl)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ingredient %1</source>
        <translation>Zutat %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A garnish or extra: the drink can be made without it</source>
        <translation>Eine Garnitur oder Zugabe: der Drink gelingt auch ohne sie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rating:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tags:</source>
        <translation>Schlagwörter:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>summer, house special</source>
        <translation>Sommer, Spezialität des Hauses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to find the drink by, separated by commas</source>
        <translation>Wörter, unter denen der Drink zu finden ist, durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your own notes on the drink; they stay with you and are not shared</source>
        <translation>Ihre eigenen Notizen zum Drink; sie bleiben bei Ihnen und werden nicht geteilt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Directions (Order of ingredients, Shaken not Stirred, etc)</source>
        <translation>Zubereitung eingeben (Reihenfolge der Zutaten, geschüttelt statt gerührt usw.)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Loading Please Wait.....</source>
        <translation>Wird geladen, bitte warten.....</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please Enter Ingredient</source>
        <translation>Bitte eine Zutat eingeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please Enter Drink Name</source>
        <translation>Bitte den Namen des Drinks eingeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drink Name</source>
        <translation>Name des Drinks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drink Name already chosen, Please select another</source>
        <translation>Diesen Namen hat schon ein Drink, bitte einen anderen wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Repeated drink name</source>
        <translation>Name schon vergeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Glass Type</source>
        <translation>Bitte das Glas eingeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Glass Type</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Directions Are Blank Do You Wish To Continue</source>
        <translation>Die Zubereitung ist leer. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Empty Directions</source>
        <translation>Leere Zubereitung</translation>
    </message>
</context>
<context>
    <name>DrinkStrength</name>
    <message>
        <location filename="../src/recipes/DrinkStrength.cpp" line="+216"/>
        <source>UK 8 g</source>
        <translation>UK 8 g</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AU 10 g</source>
        <translation>AU 10 g</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>US 14 g</source>
        <translation>US 14 g</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Strength unknown (%1 has none)</source>
        <translation>Stärke unbekannt (%1 hat keine Angabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength unknown (%1 have none)</source>
        <translation>Stärke unbekannt (%1 haben keine Angabe)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Strength unknown (excludes: %1)</source>
        <translation>Stärke unbekannt (ohne: %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 standard drink</source>
        <translation>1 Standarddrink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 standard drinks</source>
        <translation>%1 Standarddrinks</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>≈ %1 (%4) · %2% ABV · %3</source>
        <translation>≈ %1 (%4) · %2 % Vol. · %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(estimated: %1 tops up a %2&apos;s usual fill)</source>
        <translation>(geschätzt: %1 füllt ein %2 wie üblich auf)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (excludes: %1)</source>
        <translation> (ohne: %1)</translation>
    </message>
</context>
<context>
    <name>DrinkViews</name>
    <message>
        <location filename="../src/store/DrinkViews.cpp" line="+20"/>
        <source>Stock List Is Empty</source>
        <translation>Bestandsliste ist leer</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You need at least one ingredient in the current stock list to use this feature</source>
        <translation>Für diese Funktion muss mindestens eine Zutat im Barbestand sein</translation>
    </message>
</context>
<context>
    <name>DrinksHad</name>
    <message>
        <location filename="../src/tools/DrinksHad.cpp" line="+33"/>
        <location line="+3"/>
        <source>There is no drink named %1.</source>
        <translation>Es gibt keinen Drink namens %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The alcohol in %1 is not known: %2.</source>
        <translation>Der Alkohol in %1 ist nicht bekannt: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorBoundary</name>
    <message>
        <location filename="../src/platform/widgets/ErrorBoundary.cpp" line="+25"/>
        <source>There is not enough memory to finish this command.</source>
        <translation>Für diesen Befehl reicht der Speicher nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <location filename="../src/exchange/client/ExchangeMessages.h" line="+22"/>
        <source>The drink exchange at %1 does not answer.

The service there may not be running, or the network may be down. Please try again later.

The address is the setting exchangeAddress in %2.</source>
        <translation>Die Getränkebörse unter %1 antwortet nicht.

Der Dienst dort läuft vielleicht nicht, oder das Netz ist gestört. Bitte versuchen Sie es später noch einmal.

Die Adresse ist die Einstellung exchangeAddress in %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pourwell unable to connect with the drink database</source>
        <translation>Pourwell kann die Getränkedatenbank nicht erreichen</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <location filename="../src/tools/FindWindow.cpp" line="+42"/>
        <location line="+47"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Search In:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingredients:</source>
        <translation>Zutaten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on Drink:</source>
        <translation>Drink anklicken:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drinks</source>
        <translation>Drinks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Text to find</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the text</source>
        <translation>Text leeren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drinks found</source>
        <translation>Gefundene Drinks</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Please Enter Category to Search</source>
        <translation>Bitte wählen, worin gesucht werden soll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category to Search not Selected</source>
        <translation>Suchbereich nicht gewählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Searching Please Wait</source>
        <translation>Suche läuft, bitte warten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Searching Completed</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please Select Ingredient to Search</source>
        <translation>Bitte die gesuchte Zutat wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredient to Search not Selected</source>
        <translation>Keine Zutat gewählt</translation>
    </message>
</context>
<context>
    <name>GlassNames</name>
    <message>
        <location filename="../src/store/GlassNames.cpp" line="+13"/>
        <source>Beer Mug</source>
        <translation>Bierkrug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beer Pilsner</source>
        <translation>Pilsglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brandy Snifter</source>
        <translation>Cognacschwenker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Champagne Glass</source>
        <translation>Sektglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cocktail Glass</source>
        <translation>Cocktailglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collins Glass</source>
        <translation>Collinsglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cordial Glass</source>
        <translation>Likörglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coupette Glass</source>
        <translation>Coupette-Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fish Bowl</source>
        <translation>Bowle-Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highball Glass</source>
        <translation>Highballglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hurricane Glass</source>
        <translation>Hurricane-Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irish Coffee Cup</source>
        <translation>Irish-Coffee-Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margarita Glass</source>
        <translation>Margaritaglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mason Jar</source>
        <translation>Einmachglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Fashioned Glass</source>
        <translation>Tumbler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parfait Glass</source>
        <translation>Parfaitglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitcher</source>
        <translation>Krug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pousse-Cafe Cup</source>
        <translation>Pousse-Café-Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Punch Bowl</source>
        <translation>Bowleschüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Wine Glass</source>
        <translation>Rotweinglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sherry Glass</source>
        <translation>Sherryglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shot Glass</source>
        <translation>Schnapsglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Glass</source>
        <translation>Unbekanntes Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whiskey Sour Glass</source>
        <translation>Sour-Glas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Wine Glass</source>
        <translation>Weißweinglas</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <location filename="../src/platform/widgets/GuardedApplication.cpp" line="+19"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/appearance/HelpWindow.cpp" line="+95"/>
        <source> Help</source>
        <translation> Hilfe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+65"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>HostDocument</name>
    <message>
        <location filename="../src/printing/HostDocument.cpp" line="+83"/>
        <source>The list could not be printed: the printer is not available.</source>
        <translation>Die Liste konnte nicht gedruckt werden: der Drucker ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <location filename="../src/platform/network/HttpClient.cpp" line="+47"/>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <source>The service took too long to answer.</source>
        <translation>Der Dienst hat zu lange für die Antwort gebraucht.</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+7"/>
        <source>The answer is larger than expected (over %1).</source>
        <translation>Die Antwort ist größer als erwartet (über %1).</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+33"/>
        <source>The page redirected to %1, which is not a web address.</source>
        <translation>Die Seite leitete auf %1 weiter, das keine Webadresse ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page redirected more than %1 times.</source>
        <translation>Die Seite leitete mehr als %1-mal weiter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The service redirected to another address, which is not followed.</source>
        <translation>Der Dienst leitete auf eine andere Adresse weiter; ihr wird nicht gefolgt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer was cut off (%1).</source>
        <translation>Die Antwort wurde abgeschnitten (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answer could not be read whole (%1).</source>
        <translation>Die Antwort ließ sich nicht vollständig lesen (%1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The answer was cut off (%1 of %2 bytes).</source>
        <translation>Die Antwort wurde abgeschnitten (%1 von %2 Bytes).</translation>
    </message>
</context>
<context>
    <name>IngredientEditorWindow</name>
    <message>
        <location filename="../src/editing/IngredientEditorWindow.cpp" line="+35"/>
        <location line="+56"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+56"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>In order to delete an ingredient it can not exist in any existing drink recipe.

Tip: Use Find (CTRL+F) feature to find drinks that contain a particular ingredient.</source>
        <translation>Eine Zutat lässt sich nur löschen, wenn kein Rezept sie enthält.

Tipp: Mit Suchen (Strg+F) finden Sie die Drinks, die eine bestimmte Zutat enthalten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Modify Ingredients</source>
        <translation>Zutaten bearbeiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter the ingredients</source>
        <translation>Zutaten filtern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ingredient:</source>
        <translation>Zutat:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-Alcoholic:</source>
        <translation>Alkoholfrei:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Strength (% ABV):</source>
        <translation>Stärke (% vol.):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kind of:</source>
        <translation>Sorte von:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its kinds stand in for each &amp;other</source>
        <translation>Ihre Sorten ersetzen &amp;einander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A recipe asking for one kind of this family can be made with another</source>
        <translation>Ein Rezept, das eine Sorte dieser Familie verlangt, gelingt auch mit einer anderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Al&amp;ways on hand</source>
        <translation>&amp;Immer vorrätig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never keeps a drink off the list of what the bar can make (water, ice)</source>
        <translation>Hält nie einen Drink aus der Liste dessen, was die Bar mixen kann (Wasser, Eis)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other names:</source>
        <translation>Andere Namen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>separated by commas</source>
        <translation>durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ingredient ID</source>
        <translation>ID der Zutat</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non-Alcoholic</source>
        <translation>Alkoholfrei</translation>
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
        <translation>(keine Familie)</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Kinds: %1</source>
        <translation>Sorten: %1</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The strength must be a number from 0 to 100 (percent alcohol by volume), or empty when it is not known.</source>
        <translation>Die Stärke muss eine Zahl von 0 bis 100 sein (Volumenprozent Alkohol) oder leer, wenn sie nicht bekannt ist.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Ingredient In Use</source>
        <translation>Zutat wird verwendet</translation>
    </message>
</context>
<context>
    <name>IngredientFamilies</name>
    <message>
        <location filename="../src/store/IngredientFamilies.cpp" line="+353"/>
        <source>An ingredient cannot be a kind of itself or of one of its own kinds.</source>
        <translation>Eine Zutat kann keine Sorte ihrer selbst oder einer ihrer eigenen Sorten sein.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; is the name of another ingredient already.</source>
        <translation>„%1“ ist schon der Name einer anderen Zutat.</translation>
    </message>
</context>
<context>
    <name>IngredientListWindow</name>
    <message>
        <location filename="../src/lists/IngredientListWindow.cpp" line="+74"/>
        <source>Current Stock</source>
        <translation>Barbestand</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+296"/>
        <source>Shopping List</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <location line="-285"/>
        <location line="+11"/>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Ingredients in Stock:</source>
        <translation>Vorrätige Zutaten:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredients in Shopping List</source>
        <translation>Zutaten auf der Einkaufsliste</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ingredients in stock</source>
        <translation>Vorrätige Zutaten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ingredients in the shopping list</source>
        <translation>Zutaten auf der Einkaufsliste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter the ingredients</source>
        <translation>Zutaten filtern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter the ingredients in stock</source>
        <translation>Vorrätige Zutaten filtern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter the shopping list</source>
        <translation>Einkaufsliste filtern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add to Stock</source>
        <translation>&amp;Zum Barbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove from Stock</source>
        <translation>&amp;Aus dem Barbestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Ingredient List</source>
        <translation>Zutatenliste &amp;drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Print Shopping List</source>
        <translation>Einkaufsliste &amp;drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;lear List</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Shopping List to Current Stock</source>
        <translation>&amp;Einkaufsliste in den Barbestand übernehmen</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CS&amp;V...</source>
        <translation>Als CS&amp;V exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import from CSV...</source>
        <translation>Aus CSV &amp;importieren...</translation>
    </message>
    <message numerus="yes">
        <location line="+229"/>
        <source>%Ln ingredients</source>
        <translation>
            <numerusform>%Ln Zutat</numerusform>
            <numerusform>%Ln Zutaten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checked</source>
        <translation>Abgehakt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bought</source>
        <translation>Gekauft</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current Stock.pdf</source>
        <translation>Barbestand.pdf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shopping List.pdf</source>
        <translation>Einkaufsliste.pdf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Stock List</source>
        <translation>Barbestandsliste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current Stock.csv</source>
        <translation>Barbestand.csv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shopping List.csv</source>
        <translation>Einkaufsliste.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spreadsheet (*.csv)</source>
        <translation>Tabelle (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The list was not exported. %1: %2</source>
        <translation>Die Liste wurde nicht exportiert. %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spreadsheet (*.csv);;All files (*)</source>
        <translation>Tabelle (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No ingredient has these names, so they were not added: %1.</source>
        <translation>Keine Zutat heißt so, daher wurden sie nicht hinzugefügt: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 of %n ingredients</source>
        <translation>
            <numerusform>%1 von %n Zutat</numerusform>
            <numerusform>%1 von %n Zutaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n ingredients</source>
        <translation>
            <numerusform>%n Zutat</numerusform>
            <numerusform>%n Zutaten</numerusform>
        </translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>1 ingredient</source>
        <translation>1 Zutat</translation>
    </message>
</context>
<context>
    <name>JsonLdRecipes</name>
    <message>
        <location filename="../src/exchange/JsonLdRecipes.cpp" line="+227"/>
        <source>%1 has no name.</source>
        <translation>%1 hat keinen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>%1 has a name longer than %2 characters.</source>
        <translation>%1 hat einen Namen mit mehr als %2 Zeichen.</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>%1: its name</source>
        <translation>%1: der Name</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: its instructions</source>
        <translation>%1: die Anleitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has more than %2 ingredients.</source>
        <translation>%1 hat mehr als %2 Zutaten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no ingredients.</source>
        <translation>%1 hat keine Zutaten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 names no ingredient.</source>
        <translation>%1 nennt keine Zutat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: its amount</source>
        <translation>%1: die Menge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: its substitute</source>
        <translation>%1: der Ersatz</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is larger than a recipe file can be (64 MiB).</source>
        <translation>%1 ist größer, als eine Rezeptdatei sein kann (64 MiB).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not readable JSON: %2 at %3.</source>
        <translation>%1 ist kein lesbares JSON: %2 bei %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 holds no schema.org Recipe.</source>
        <translation>%1 enthält kein schema.org-Recipe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds more than %2 recipes.</source>
        <translation>%1 enthält mehr als %2 Rezepte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a recipe file</source>
        <translation>eine Rezeptdatei</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../src/mainwindow/MainMenu.cpp" line="+38"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Restore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Recipes...</source>
        <translation>Rezepte &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export Recipes...</source>
        <translation>Rezepte &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from &amp;Web Page...</source>
        <translation>Von Websei&amp;te importieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export &amp;Bar...</source>
        <translation>Bar e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import B&amp;ar...</source>
        <translation>B&amp;ar importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Drink</source>
        <translation>Drink &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete Drink</source>
        <translation>Drink &amp;löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modify Drink</source>
        <translation>Drink ä&amp;ndern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;Ingredients To Shopping List</source>
        <translation>&amp;Zutaten auf die Einkaufsliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Fa&amp;vorites</source>
        <translation>Zu Fa&amp;voriten hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove From Fav&amp;orites</source>
        <translation>&amp;Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Drin&amp;k Picture</source>
        <translation>Drinkbil&amp;d entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit Ingredie&amp;nts</source>
        <translation>Zutaten bearbe&amp;iten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add/Remove Pic&amp;ture</source>
        <translation>Bilder hinz&amp;ufügen/entfernen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save Drink List On E&amp;xit</source>
        <translation>Drinkliste beim Beenden &amp;merken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count &amp;Substitutes As In Stock</source>
        <translation>&amp;Ersatzzutaten als vorrätig zählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort By S&amp;trength</source>
        <translation>&amp;Nach Stärke sortieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard &amp;Drink</source>
        <translation>Standard&amp;getränk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;US (14 g of alcohol)</source>
        <translation>&amp;USA (14 g Alkohol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;K (8 g of alcohol)</source>
        <translation>&amp;Großbritannien (8 g Alkohol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Australia (10 g of alcohol)</source>
        <translation>&amp;Australien (10 g Alkohol)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculate &amp;Blood Alcohol Level</source>
        <translation>&amp;Blutalkohol berechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Measurement Sizes</source>
        <translation>&amp;Maße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Con&amp;version Calculator</source>
        <translation>&amp;Umrechner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ingredient Substitutes</source>
        <translation>&amp;Ersatzzutaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bartender &amp;Tips</source>
        <translation>Barkeeper-&amp;Tipps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;What To Buy Next</source>
        <translation>&amp;Was als Nächstes kaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan A P&amp;arty</source>
        <translation>Eine P&amp;arty planen</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>&amp;Submit Drink</source>
        <translation>Drink einrei&amp;chen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Drink &amp;Picture...</source>
        <translation>Drink&amp;bild festlegen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find Drink</source>
        <translation>Drink &amp;suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Current Stock</source>
        <translation>Barbes&amp;tand bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Shopping &amp;List</source>
        <translation>Einkaufsliste bearbeit&amp;en</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Change Colors</source>
        <translation>&amp;Farben ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All Drinks</source>
        <translation>Alle Drinks zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;Favorites</source>
        <translation>&amp;Favoriten zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search Drinks Available With Current Stock</source>
        <translation>Mit dem Barbestand mixbare Drinks suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search All Non-Alcoholic Drinks</source>
        <translation>Alle alkoholfreien Drinks suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search Non-Alcoholic Drinks Available With Current Stock</source>
        <translation>Mit dem Barbestand mixbare alkoholfreie Drinks suchen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check For Program and Drink Updates</source>
        <translation>Nach Programm- und Drink-Updates &amp;suchen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Protect Recipes with a &amp;Passphrase...</source>
        <translation>Rezepte mit einer &amp;Passphrase schützen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Offer to Submit New Drinks</source>
        <translation>Einsenden &amp;neuer Drinks anbieten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowUndo.cpp" line="-2"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/MainWindow.cpp" line="+90"/>
        <location line="+2"/>
        <source>Search drinks</source>
        <translation>Drinks suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drinks</source>
        <translation>Drinks</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Please wait for processing to complete and try again</source>
        <translation>Bitte warten, bis die Verarbeitung abgeschlossen ist, und es erneut versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not exit at this time</source>
        <translation>Beenden ist gerade nicht möglich</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowEditCommands.cpp" line="+32"/>
        <source>Are you sure you want to permanently delete this drink?</source>
        <translation>Diesen Drink wirklich endgültig löschen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Drink</source>
        <translation>Drink löschen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove From Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Drink Picture</source>
        <translation>Bild des Drinks</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Drink Picture</source>
        <translation>Bild des Drinks festlegen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Drink Picture</source>
        <translation>Bild des Drinks entfernen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This drink is no longer in the recipe database.</source>
        <translation>Dieser Drink ist nicht mehr in der Rezeptdatenbank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modify Drink</source>
        <translation>Drink bearbeiten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 is not in the view you had chosen; showing all drinks.</source>
        <translation>%1 ist nicht in der gewählten Ansicht; alle Drinks werden gezeigt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Edit Current Stock</source>
        <translation>Barbestand bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Shopping List</source>
        <translation>Einkaufsliste bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowFilter.cpp" line="+38"/>
        <source>Only drinks with this tag</source>
        <translation>Nur Drinks mit diesem Schlagwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All tags</source>
        <translation>Alle Schlagwörter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only drinks rated this well</source>
        <translation>Nur Drinks mit mindestens dieser Bewertung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any rating</source>
        <translation>Jede Bewertung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only drinks of this strength</source>
        <translation>Nur Drinks dieser Stärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any strength</source>
        <translation>Jede Stärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light (under 10% ABV)</source>
        <translation>Leicht (unter 10 % vol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium (10 to 20% ABV)</source>
        <translation>Mittel (10 bis 20 % vol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong (20% ABV or more)</source>
        <translation>Stark (20 % vol oder mehr)</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Rate Drink</source>
        <translation>Drink bewerten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowViews.cpp" line="+124"/>
        <source>Working out which drinks can be made…</source>
        <translation>Ermittle, welche Drinks sich mixen lassen…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Loading Please Wait.....</source>
        <translation>Wird geladen, bitte warten.....</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+37"/>
        <source>Searching for possible drinks please wait.....</source>
        <translation>Mögliche Drinks werden gesucht, bitte warten.....</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Working out the strength of every drink, please wait.....</source>
        <translation>Die Stärke aller Drinks wird berechnet, bitte warten.....</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The drinks could not be read.</source>
        <translation>Die Drinks konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No drink of this view passes the filter.</source>
        <translation>Kein Drink dieser Ansicht passt zum Filter.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drinks loaded in under 1 Millisecond</source>
        <translation>Drinks in unter 1 Millisekunde geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drinks loaded in 1 Millisecond</source>
        <translation>Drinks in 1 Millisekunde geladen</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Drinks loaded in %n Milliseconds</source>
        <translation>
            <numerusform>Drinks in %n Millisekunde geladen</numerusform>
            <numerusform>Drinks in %n Millisekunden geladen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks loaded in %1 Seconds</source>
        <translation>Getränke in %1 Sekunden geladen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The current stock is empty. Add the bottles you have with Edit &gt; Edit Current Stock.</source>
        <translation>Der Barbestand ist leer. Tragen Sie Ihre Flaschen unter Bearbeiten &gt; Barbestand bearbeiten ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No non-alcoholic ingredient is in the current stock. Add some with Edit &gt; Edit Current Stock.</source>
        <translation>Keine alkoholfreie Zutat ist im Barbestand. Tragen Sie welche unter Bearbeiten &gt; Barbestand bearbeiten ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recipe database holds no drinks yet.</source>
        <translation>Die Rezeptdatenbank enthält noch keine Drinks.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No favorites yet. Select a drink and choose Edit &gt; Add to Favorites.</source>
        <translation>Noch keine Favoriten. Wählen Sie einen Drink und dann Bearbeiten &gt; Zu Favoriten hinzufügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No drink can be made from the current stock alone.</source>
        <translation>Aus dem Barbestand allein lässt sich kein Drink mixen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No drink is made of non-alcoholic ingredients only.</source>
        <translation>Kein Drink besteht nur aus alkoholfreien Zutaten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No non-alcoholic drink can be made from the current stock alone.</source>
        <translation>Aus dem Barbestand allein lässt sich kein alkoholfreier Drink mixen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No drink matches &quot;%1&quot;.</source>
        <translation>Kein Drink passt zu „%1“.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowDetail.cpp" line="+63"/>
        <source> Drink of </source>
        <translation>. Drink von </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 drink</source>
        <translation>1 Drink</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln drinks</source>
        <translation>
            <numerusform>%Ln Drink</numerusform>
            <numerusform>%Ln Drinks</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/mainwindow/MainWindowRecipeFiles.cpp" line="+26"/>
        <source>Import Recipes</source>
        <translation>Rezepte importieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Recipes</source>
        <translation>Rezepte exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Bar</source>
        <translation>Bar exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Bar</source>
        <translation>Bar importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recipes (*.jsonld *.json *.xml *.html *.htm);;All files (*)</source>
        <translation>Rezepte (*.jsonld *.json *.xml *.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nothing was imported. %1</source>
        <translation>Es wurde nichts importiert. %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>schema.org recipes (*.jsonld *.json);;Drink files (*.xml);;Spreadsheet (*.csv)</source>
        <translation>schema.org-Rezepte (*.jsonld *.json);;Drink-Dateien (*.xml);;Tabelle (*.csv)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The recipes were not exported. %1</source>
        <translation>Die Rezepte wurden nicht exportiert. %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bar archives (*.zip)</source>
        <translation>Bar-Archive (*.zip)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Encrypt the archive with a passphrase? Without one, anyone who can read the file can read your recipes and notes.</source>
        <translation>Das Archiv mit einer Passphrase verschlüsseln? Ohne sie kann jeder, der die Datei lesen kann, Ihre Rezepte und Notizen lesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Encrypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Without Passphrase</source>
        <translation>&amp;Ohne Passphrase</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Passphrase for the archive:</source>
        <translation>Passphrase für das Archiv:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same passphrase again:</source>
        <translation>Dieselbe Passphrase noch einmal:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The passphrases are empty or differ; the bar was not exported.</source>
        <translation>Die Passphrasen sind leer oder verschieden; die Bar wurde nicht exportiert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The bar is written to %1. The archive is not encrypted: anyone who can read it can read your recipes and notes. It is readable by you alone on this computer; keep it where only you can reach it.</source>
        <translation>Die Bar ist in %1 geschrieben. Das Archiv ist nicht verschlüsselt: Wer es lesen kann, kann Ihre Rezepte und Notizen lesen. Auf diesem Rechner können nur Sie es lesen; bewahren Sie es dort auf, wo nur Sie darankommen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bar is written to %1, encrypted with your passphrase: without it nobody can open the archive, you included.</source>
        <translation>Die Bar ist in %1 geschrieben, mit Ihrer Passphrase verschlüsselt: Ohne sie kann niemand das Archiv öffnen, auch Sie nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bar was not exported. %1</source>
        <translation>Die Bar wurde nicht exportiert. %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bar archives (*.zip);;All files (*)</source>
        <translation>Bar-Archive (*.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The archive is encrypted. Passphrase:</source>
        <translation>Das Archiv ist verschlüsselt. Passphrase:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+20"/>
        <source>The bar was not imported. %1</source>
        <translation>Die Bar wurde nicht importiert. %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Replace your whole bar with the one in %1? It holds %2

Your recipes as they are now are backed up first.</source>
        <translation>Ihre ganze Bar durch die aus %1 ersetzen? Sie enthält %2

Ihre Rezepte werden vorher so gesichert, wie sie jetzt sind.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bar is in place.</source>
        <translation>Die Bar ist übernommen.</translation>
    </message>
</context>
<context>
    <name>MeasurementWindow</name>
    <message>
        <location filename="../src/tools/MeasurementWindow.cpp" line="+54"/>
        <source>Measurement Chart</source>
        <translation>Maßtabelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measurement sizes</source>
        <translation>Maße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>US-Maße</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
</context>
<context>
    <name>ModifyDrinkWindow</name>
    <message>
        <location filename="../src/editing/ModifyDrinkWindow.cpp" line="+13"/>
        <source>Modify Drink</source>
        <translation>Drink bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>ModifySlideshowWindow</name>
    <message>
        <location filename="../src/mainwindow/ModifySlideshowWindow.cpp" line="+26"/>
        <source>Add Custom Pictures</source>
        <translation>Eigene Bilder hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pictures of the slideshow</source>
        <translation>Bilder der Diashow</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press &quot;Del&quot; to remove a picture </source>
        <translation>Drücken Sie „Entf“, um ein Bild zu entfernen </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Picture</source>
        <translation>Bild &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save/Exit</source>
        <translation>&amp;Speichern/Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</source>
        <translation>Bilddateien (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The picture list could not be saved to %1:
%2</source>
        <translation>Die Bilderliste konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>PartyPlannerWindow</name>
    <message>
        <location filename="../src/planning/PartyPlannerWindow.cpp" line="+62"/>
        <source> (optional)</source>
        <translation> (optional)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plan A Party</source>
        <translation>Eine Party planen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+2"/>
        <source>Filter the drinks</source>
        <translation>Drinks filtern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drinks for the party</source>
        <translation>Drinks für die Party</translation>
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
        <translation>Zutat</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+252"/>
        <source>To Buy</source>
        <translation>Zu kaufen</translation>
    </message>
    <message>
        <location line="-252"/>
        <location line="+225"/>
        <location line="+27"/>
        <source>In Stock</source>
        <translation>Vorrätig</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Save as CS&amp;V...</source>
        <translation>Als CS&amp;V speichern...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Guests:</source>
        <translation>Gäste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks per guest:</source>
        <translation>Drinks pro Gast:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottle size:</source>
        <translation>Flaschengröße:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+42"/>
        <location line="+179"/>
        <source>What to buy</source>
        <translation>Was zu kaufen ist</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+43"/>
        <source>in stock</source>
        <translation>vorrätig</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Party Shopping List</source>
        <translation>Einkaufsliste für die Party</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 guests, %2 drinks each: %3 drinks in all, in %4 bottles.</source>
        <translation>%1 Gäste, je %2 Drinks: insgesamt %3 Drinks, in %4-Flaschen.</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+242"/>
        <source>Drinks</source>
        <translation>Drinks</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+241"/>
        <location line="+29"/>
        <source>Drink</source>
        <translation>Drink</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+241"/>
        <location line="+29"/>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>&amp;Add &gt;</source>
        <translation>&amp;Hinzufügen &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; &amp;Remove</source>
        <translation>&lt; &amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spread &amp;Evenly</source>
        <translation>&amp;Gleichmäßig verteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to S&amp;hopping List</source>
        <translation>Auf die Ein&amp;kaufsliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The bar has everything the party needs.</source>
        <translation>Die Bar hat alles, was die Party braucht.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n ingredients were put on the shopping list.</source>
        <translation>
            <numerusform>%n Zutat wurde auf die Einkaufsliste gesetzt.</numerusform>
            <numerusform>%n Zutaten wurden auf die Einkaufsliste gesetzt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The plan was not saved. %1: %2</source>
        <translation>Der Plan wurde nicht gespeichert. %1: %2</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../src/printing/PdfExport.cpp" line="+24"/>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PrintSelectionWindow</name>
    <message>
        <location filename="../src/printing/PrintSelectionWindow.cpp" line="+37"/>
        <source>Nothing could be printed: the printer is not available.</source>
        <translation>Es konnte nichts gedruckt werden: der Drucker ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drink Print Selection</source>
        <translation>Drinks zum Drucken wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drinks to print</source>
        <translation>Zu druckende Drinks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Left Side Printing</source>
        <translation>Links drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right Side Printing</source>
        <translation>Rechts drucken</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Print Selected Drinks</source>
        <translation>Gewählte Drinks &amp;drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Selected Drinks to  3X5 &amp;Index Cards</source>
        <translation>Gewählte Drinks auf  3x5-&amp;Karteikarten drucken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recipe layout</source>
        <translation>Rezeptlayout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line by line</source>
        <translation>Zeile für Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipe card</source>
        <translation>Rezeptkarte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe card paper</source>
        <translation>Papier der Rezeptkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 × 6 in card</source>
        <translation>Karte 4 × 6 Zoll</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>La&amp;yout:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paper si&amp;ze:</source>
        <translation>Papier&amp;format:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export as PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;review...</source>
        <translation>V&amp;orschau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear All</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit/Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+60"/>
        <source>These drinks are no longer in the recipe database and are left out:
</source>
        <translation>Diese Drinks sind nicht mehr in der Rezeptdatenbank und werden ausgelassen:
</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>The print queue file could not be written: </source>
        <translation>Die Druckwarteschlange konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print queue file could not be read: </source>
        <translation>Die Druckwarteschlange konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <location line="+134"/>
        <source>The drink %1 is no longer in the recipe database.</source>
        <translation>Der Drink %1 ist nicht mehr in der Rezeptdatenbank.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (continued)</source>
        <translation> (Fortsetzung)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Glass Type: </source>
        <translation>Glas: </translation>
    </message>
</context>
<context>
    <name>ProtectRecipesWindow</name>
    <message>
        <location filename="../src/safekeeping/ProtectRecipesWindow.cpp" line="+23"/>
        <source>Protect Recipes with a Passphrase</source>
        <translation>Rezepte mit einer Passphrase schützen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your recipes are protected with a passphrase. Type it, then a new one to change it, or leave the new one empty to remove it.</source>
        <translation>Ihre Rezepte sind mit einer Passphrase geschützt. Geben Sie sie ein und dann eine neue, um sie zu ändern, oder lassen Sie die neue leer, um sie zu entfernen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protect your recipes with a passphrase of your own: Pourwell asks for it at every start, and without it nobody can open the recipe file. It is not stored anywhere, so keep it safe: a forgotten passphrase cannot be recovered.</source>
        <translation>Schützen Sie Ihre Rezepte mit einer eigenen Passphrase: Pourwell fragt bei jedem Start danach, und ohne sie kann niemand die Rezeptdatei öffnen. Sie wird nirgends gespeichert, bewahren Sie sie also gut auf: eine vergessene Passphrase lässt sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Current passphrase:</source>
        <translation>&amp;Bisherige Passphrase:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New passphrase:</source>
        <translation>&amp;Neue Passphrase:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The current passphrase is not right.</source>
        <translation>Die bisherige Passphrase stimmt nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new passphrase and its repetition differ.</source>
        <translation>Die neue Passphrase und ihre Wiederholung unterscheiden sich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the passphrase to protect your recipes with.</source>
        <translation>Geben Sie die Passphrase ein, mit der Ihre Rezepte geschützt werden sollen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A passphrase needs at least %n characters.</source>
        <translation>
            <numerusform>Eine Passphrase braucht mindestens %n Zeichen.</numerusform>
            <numerusform>Eine Passphrase braucht mindestens %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove the passphrase? Anyone who can read your files can then open your recipes.</source>
        <translation>Passphrase entfernen? Dann kann jeder, der Ihre Dateien lesen kann, Ihre Rezepte öffnen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your backups still need the passphrase to open.</source>
        <translation>Ihre Sicherungen brauchen weiterhin die Passphrase.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open your backups without the passphrase too?</source>
        <translation>Auch Ihre Sicherungen ohne die Passphrase öffnen lassen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your backups open without it too.</source>
        <translation>Ihre Sicherungen öffnen sich nun auch ohne sie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your backups open without it too, but for these, which still need it: %1.</source>
        <translation>Ihre Sicherungen öffnen sich nun auch ohne sie, bis auf diese, die sie weiterhin brauchen: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The passphrase is removed.</source>
        <translation>Die Passphrase ist entfernt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>So is its backup.</source>
        <translation>Ebenso ihre Sicherung.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>So are its %Ln backups.</source>
        <translation>
            <numerusform>Ebenso ihre %Ln Sicherung.</numerusform>
            <numerusform>Ebenso ihre %Ln Sicherungen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These backups could not be put under the new passphrase and still open without it: %1.

Delete them?</source>
        <translation>Diese Sicherungen konnten nicht unter die neue Passphrase gestellt werden und öffnen sich weiterhin ohne sie: %1.

Löschen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The backups that could not be protected are deleted.</source>
        <translation>Die Sicherungen, die nicht geschützt werden konnten, sind gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These backups still open without it: %1.</source>
        <translation>Diese Sicherungen öffnen sich weiterhin ohne sie: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your recipes are protected with the new passphrase. Pourwell asks for it at every start; without it they cannot be opened.</source>
        <translation>Ihre Rezepte sind mit der neuen Passphrase geschützt. Pourwell fragt bei jedem Start danach; ohne sie lassen sie sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>ProtectedRecipes</name>
    <message>
        <location filename="../src/store/ProtectedRecipes.cpp" line="+26"/>
        <source>The recipe file was converted by a newer Pourwell to a newer file format, which this version cannot read.</source>
        <translation>Die Rezeptdatei wurde von einem neueren Pourwell in ein neueres Dateiformat umgewandelt, das diese Version nicht lesen kann.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy from before the conversion is kept at %1; put it in the recipe file&apos;s place to go on with this version, or open the recipes with the newer Pourwell.</source>
        <translation>Die Kopie von vor der Umwandlung liegt in %1; legen Sie sie an die Stelle der Rezeptdatei, um mit dieser Version weiterzuarbeiten, oder öffnen Sie die Rezepte mit dem neueren Pourwell.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your recipes were converted to the newer file format of this system&apos;s encryption library; the file as it was before is kept at %1.</source>
        <translation>Ihre Rezepte wurden in das neuere Dateiformat der Verschlüsselungsbibliothek dieses Systems umgewandelt; die Datei, wie sie vorher war, liegt in %1.</translation>
    </message>
</context>
<context>
    <name>RatingStars</name>
    <message>
        <location filename="../src/mainwindow/RatingStars.cpp" line="+16"/>
        <source>Your rating</source>
        <translation>Ihre Bewertung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rate 1 star</source>
        <translation>Mit 1 Stern bewerten</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Rate %n stars</source>
        <translation>
            <numerusform>Mit %n Stern bewerten</numerusform>
            <numerusform>Mit %n Sternen bewerten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
</context>
<context>
    <name>RecipeBackups</name>
    <message>
        <location filename="../src/store/RecipeBackups.cpp" line="+59"/>
        <source>The backup folder could not be created.</source>
        <translation>Der Ordner für Sicherungen konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>RecipeCard</name>
    <message>
        <location filename="../src/printing/RecipeCard.cpp" line="+44"/>
        <source>Glass: %1</source>
        <translation>Glas: %1</translation>
    </message>
</context>
<context>
    <name>RecipeFiles</name>
    <message>
        <location filename="../src/exchange/RecipeFiles.cpp" line="+30"/>
        <source>Drinks are not written as web pages; JSON-LD is what pages embed.</source>
        <translation>Drinks werden nicht als Webseiten geschrieben; Seiten betten JSON-LD ein.</translation>
    </message>
</context>
<context>
    <name>RecipePane</name>
    <message>
        <location filename="../src/mainwindow/RecipePane.cpp" line="+51"/>
        <source>Drink</source>
        <translation>Drink</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+3"/>
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Picture of the drink</source>
        <translation>Bild des Drinks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture of the glass</source>
        <translation>Bild des Glases</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Slideshow picture</source>
        <translation>Bild der Diashow</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tags: %1</source>
        <translation>Schlagwörter: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
</context>
<context>
    <name>ReferenceListWindow</name>
    <message>
        <location filename="../src/tools/ReferenceListWindow.cpp" line="+30"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>RestoreBackupWindow</name>
    <message>
        <location filename="../src/safekeeping/RestoreBackupWindow.cpp" line="+25"/>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 drink</source>
        <translation>1 Drink</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln drinks</source>
        <translation>
            <numerusform>%Ln Drink</numerusform>
            <numerusform>%Ln Drinks</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Backups of your recipes</source>
        <translation>Sicherungen Ihrer Rezepte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Backups of your recipes, newest first:</source>
        <translation>&amp;Sicherungen Ihrer Rezepte, neueste zuerst:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Replace your recipes with the backup of %1? Your recipes as they are now are backed up first.</source>
        <translation>Ihre Rezepte durch die Sicherung vom %1 ersetzen? Ihre Rezepte werden vorher so gesichert, wie sie jetzt sind.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This backup was made under another passphrase. Its passphrase:</source>
        <translation>Diese Sicherung wurde unter einer anderen Passphrase angelegt. Ihre Passphrase:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup is restored.</source>
        <translation>Die Sicherung ist wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../src/store/Schema.cpp" line="+390"/>
        <source>The recipe database was written by a newer version of Pourwell.</source>
        <translation>Die Rezeptdatenbank wurde von einer neueren Version von Pourwell geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not a Pourwell recipe database.</source>
        <translation>Die Datei ist keine Rezeptdatenbank von Pourwell.</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../src/mainwindow/SplashWindow.cpp" line="+24"/>
        <source>A bartender&apos;s companion</source>
        <translation>Der Begleiter für Barkeeper</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>SqlDatabase</name>
    <message>
        <location filename="../src/platform/SqlDatabase.cpp" line="+128"/>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The database engine does not support encryption.</source>
        <translation>Die Datenbank-Engine unterstützt keine Verschlüsselung.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The recipes could not be copied into the file.</source>
        <translation>Die Rezepte konnten nicht in die Datei kopiert werden.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The file could not be created.</source>
        <translation>Die Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy did not read back whole.</source>
        <translation>Die Kopie ließ sich nicht vollständig zurücklesen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The copy could not be given its name.</source>
        <translation>Die Kopie konnte ihren Namen nicht bekommen.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/mainwindow/Startup.cpp" line="+39"/>
        <source>Pourwell could not start.</source>
        <translation>Pourwell konnte nicht starten.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Your recipes are protected. Passphrase:</source>
        <translation>Ihre Rezepte sind geschützt. Passphrase:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That passphrase did not open the recipes (try %1 of %2). Passphrase:</source>
        <translation>Diese Passphrase hat die Rezepte nicht geöffnet (Versuch %1 von %2). Passphrase:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> The recipe database could not be opened:</source>
        <translation> Die Rezeptdatenbank ließ sich nicht öffnen:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The day&apos;s backup of the recipes could not be written:</source>
        <translation>Die Tagessicherung der Rezepte konnte nicht geschrieben werden:</translation>
    </message>
</context>
<context>
    <name>SubmitWindow</name>
    <message>
        <location filename="../src/exchange/client/SubmitWindow.cpp" line="+26"/>
        <source>Never Ask Again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drink Submission</source>
        <translation>Drink einsenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Would you like to submit this drink to be added in future drink database updates?  If not, you can always submit this drink later by right click on it and selecting &quot;Submit Drink&quot;</source>
        <translation>Möchten Sie diesen Drink einsenden, damit er in künftige Aktualisierungen der Drink-Datenbank aufgenommen wird?  Wenn nicht, können Sie ihn jederzeit später einsenden: Rechtsklick auf den Drink und „Drink einreichen“ wählen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Exporting drink to text file.</source>
        <translation>Drink wird in eine Textdatei exportiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drink is no longer in the recipe database.</source>
        <translation>Der Drink ist nicht mehr in der Rezeptdatenbank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A drink without ingredients cannot be submitted.</source>
        <translation>Ein Drink ohne Zutaten kann nicht eingesendet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending File to </source>
        <translation>Datei wird gesendet an </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The drink exchange refused the drink (status %1).</source>
        <translation>Die Drink-Börse hat den Drink abgelehnt (Status %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transfer Complete.  Thank you for your submission</source>
        <translation>Übertragung abgeschlossen.  Danke für Ihre Einsendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The drink was not submitted.</source>
        <translation>Der Drink wurde nicht eingesendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drink was not submitted.

</source>
        <translation>Der Drink wurde nicht eingesendet.

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SubstitutesWindow</name>
    <message>
        <location filename="../src/tools/SubstitutesWindow.cpp" line="+8"/>
        <source>Ingredient Substitutes</source>
        <translation>Ersatzzutaten</translation>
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
        <translation> Pixel, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> DPI, device pixel ratio </source>
        <translation> DPI, Gerätepixelverhältnis </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt (running)</source>
        <translation>Qt (laufend)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt (built with)</source>
        <translation>Qt (erstellt mit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU architecture</source>
        <translation>CPU-Architektur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window system</source>
        <translation>Fenstersystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipe database</source>
        <translation>Rezeptdatenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TipsWindow</name>
    <message>
        <location filename="../src/tools/TipsWindow.cpp" line="+8"/>
        <source>Bartending Tips</source>
        <translation>Barkeeper-Tipps</translation>
    </message>
</context>
<context>
    <name>UpdateList</name>
    <message>
        <location filename="../src/exchange/client/UpdateList.cpp" line="+36"/>
        <source>The update list names more than %1 drink files.</source>
        <translation>Die Liste der Aktualisierungen nennt mehr als %1 Drinkdateien.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <location filename="../src/exchange/client/UpdateWindow.cpp" line="+48"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+93"/>
        <source>Pourwell Update</source>
        <translation>Pourwell-Aktualisierung</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Drink updates</source>
        <translation>Drink-Aktualisierungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Release Date</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drinks</source>
        <translation>Drinks</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Checking for updates, please wait....</source>
        <translation>Suche nach Aktualisierungen, bitte warten....</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You have the latest update.</source>
        <translation>Sie haben die neueste Aktualisierung.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The service answered with status %1.</source>
        <translation>Der Dienst antwortete mit Status %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update list is empty.</source>
        <translation>Die Liste der Aktualisierungen ist leer.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please try again.  If you continue to have problems please contact </source>
        <translation>Bitte versuchen Sie es erneut.  Wenn die Probleme bleiben, wenden Sie sich an </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There was a problem downloading the update file</source>
        <translation>Beim Herunterladen der Aktualisierung gab es ein Problem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is a newer version of Pourwell available would you like to download it?</source>
        <translation>Es gibt eine neuere Version von Pourwell. Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Refused: the release date is not a date</source>
        <translation>Abgelehnt: das Veröffentlichungsdatum ist kein Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: the file name is not a plain name</source>
        <translation>Abgelehnt: der Dateiname ist kein einfacher Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left for the next update</source>
        <translation>Für die nächste Aktualisierung zurückgestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued For Download</source>
        <translation>Zum Herunterladen vorgemerkt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Downloading Drink Updates Please Wait</source>
        <translation>Drink-Aktualisierungen werden heruntergeladen, bitte warten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading drink file</source>
        <translation>Drink-Datei wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Download failed: </source>
        <translation>Herunterladen fehlgeschlagen: </translation>
    </message>
    <message>
        <location line="-8"/>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download complete</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Adding Drink Updates Please Wait</source>
        <translation>Drink-Aktualisierungen werden hinzugefügt, bitte warten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+18"/>
        <source>Not added: </source>
        <translation>Nicht hinzugefügt: </translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Adding drinks to database</source>
        <translation>Drinks werden in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drink Update Completed</source>
        <translation>Drink-Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drink Update Completed; pictures not fetched: %1</source>
        <translation>Drink-Aktualisierung abgeschlossen; nicht geholte Bilder: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Drink Database Completed.  Enjoy!</source>
        <translation>Drink-Datenbank vervollständigt.  Zum Wohl!</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Drink updates added; more wait for the next update (at most %n files at a time).</source>
        <translation>
            <numerusform>Drink-Aktualisierungen hinzugefügt; weitere folgen bei der nächsten Aktualisierung (höchstens %n Datei auf einmal).</numerusform>
            <numerusform>Drink-Aktualisierungen hinzugefügt; weitere folgen bei der nächsten Aktualisierung (höchstens %n Dateien auf einmal).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some drink updates could not be added; they are tried again next time.</source>
        <translation>Einige Drink-Aktualisierungen konnten nicht hinzugefügt werden; sie werden beim nächsten Mal erneut versucht.</translation>
    </message>
</context>
<context>
    <name>WebPageImportWindow</name>
    <message>
        <location filename="../src/webimport/WebPageImportWindow.cpp" line="+29"/>
        <source>Import from Web Page</source>
        <translation>Von einer Webseite importieren</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 (1 ingredient)</source>
        <translation>%1 (1 Zutat)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n ingredients)</source>
        <translation>
            <numerusform>%1 (%n Zutat)</numerusform>
            <numerusform>%1 (%n Zutaten)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Read Page</source>
        <translation>Seite &amp;lesen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recipes on the page</source>
        <translation>Rezepte auf der Seite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Saved Page...</source>
        <translation>&amp;Gespeicherte Seite...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Address of a recipe page:</source>
        <translation>&amp;Adresse einer Rezeptseite:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;cipes on the page:</source>
        <translation>Re&amp;zepte auf der Seite:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Webseiten (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a web page</source>
        <translation>eine Webseite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a web address (http or https) or a saved page.</source>
        <translation>%1 ist weder eine Webadresse (http oder https) noch eine gespeicherte Seite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be read: the site answered %2.</source>
        <translation>%1 konnte nicht gelesen werden: die Website antwortete %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 recipe found.</source>
        <translation>1 Rezept gefunden.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n recipes found.</source>
        <translation>
            <numerusform>%n Rezept gefunden.</numerusform>
            <numerusform>%n Rezepte gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Part of the page could not be read: %1</source>
        <translation>Ein Teil der Seite konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Nothing was imported. %1</source>
        <translation>Nichts wurde importiert. %1</translation>
    </message>
</context>
<context>
    <name>WebPageRecipes</name>
    <message>
        <location filename="../src/exchange/WebPageRecipes.cpp" line="+177"/>
        <source>%1 is larger than a web page with recipes can be (16 MiB).</source>
        <translation>%1 ist größer, als eine Webseite mit Rezepten sein kann (16 MiB).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 nests its elements too deeply to be read.</source>
        <translation>%1 verschachtelt seine Elemente zu tief, um gelesen zu werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has an element with more attributes than a web page with recipes can have (%2).</source>
        <translation>%1 hat ein Element mit mehr Attributen, als eine Webseite mit Rezepten haben kann (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has more elements and attributes than a web page with recipes can have (%2).</source>
        <translation>%1 hat mehr Elemente und Attribute, als eine Webseite mit Rezepten haben kann (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be read as a web page.</source>
        <translation>%1 ließ sich nicht als Webseite lesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds more than %2 JSON-LD blocks.</source>
        <translation>%1 enthält mehr als %2 JSON-LD-Blöcke.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds more than %2 recipes.</source>
        <translation>%1 enthält mehr als %2 Rezepte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 marks its recipe up as microdata, which is not read; only recipes in JSON-LD blocks are.</source>
        <translation>%1 zeichnet sein Rezept als Microdata aus, was nicht gelesen wird; gelesen werden nur Rezepte in JSON-LD-Blöcken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no schema.org Recipe.</source>
        <translation>%1 enthält kein schema.org-Recipe.</translation>
    </message>
</context>
</TS>
