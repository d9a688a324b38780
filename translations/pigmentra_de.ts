<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChannelEditorTab</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hellwert</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>%1 in decimal</source>
        <translation>%1 dezimal</translation>
    </message>
    <message>
        <source>%1 in hexadecimal</source>
        <translation>%1 hexadezimal</translation>
    </message>
    <message>
        <source>Decrease %1, %2 and %3 by %4</source>
        <translation>%1, %2 und %3 um %4 verringern</translation>
    </message>
    <message>
        <source>Increase %1, %2 and %3 by %4</source>
        <translation>%1, %2 und %3 um %4 erhöhen</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>very dark</source>
        <translation>sehr dunkles</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkles</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittleres</translation>
    </message>
    <message>
        <source>light</source>
        <translation>helles</translation>
    </message>
    <message>
        <source>very light</source>
        <translation>sehr helles</translation>
    </message>
    <message>
        <source>greyish</source>
        <translation>gräuliches</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>gedämpftes</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>kräftiges</translation>
    </message>
    <message>
        <source>vivid</source>
        <translation>leuchtendes</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A color description: %1 lightness (&quot;dark&quot;), %2 chroma (&quot;strong&quot;), %3 hue (&quot;blue&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>close to %1</source>
        <translation>nahe %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemesMenu</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Alternate complement </source>
        <translation>Alternative Ergänzung </translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Komplementär</translation>
    </message>
    <message>
        <source>Double complement </source>
        <translation>Doppelte Ergänzung </translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Split complementary</source>
        <translation>Geteilt komplementär</translation>
    </message>
    <message>
        <source>Tetrad</source>
        <translation>Tetrade</translation>
    </message>
    <message>
        <source>Triadic</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>Color Schemes</source>
        <translation>Farbschemata</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>&apos;--copy&apos; copies a picked color, so it needs &apos;--pick&apos; too</source>
        <translation>„--copy“ kopiert eine aufgenommene Farbe und braucht darum auch „--pick“</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--copy]]
Choose, adjust, copy and collect colors for web and software design.
Only one Pigmentra Pro runs at a time: a later launch hands its request to the running one.

Options:
  --pick         pick a color from the screen; it becomes the main color
  --copy         with --pick: copy the picked color to the clipboard in the first
                 copy format
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>Aufruf: %1 [--pick [--copy]]
Farben für Web- und Software-Design wählen, anpassen, kopieren und sammeln.
Es läuft nur ein Pigmentra Pro zugleich: Ein späterer Start gibt seinen Auftrag an das laufende weiter.

Optionen:
  --pick         eine Farbe vom Bildschirm aufnehmen; sie wird die Hauptfarbe
  --copy         mit --pick: die aufgenommene Farbe im ersten Kopierformat in die
                 Zwischenablage kopieren
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt mehr Informationen.</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Header text</source>
        <translation>Kopfzeilentext</translation>
    </message>
    <message>
        <source>Normal link</source>
        <translation>Normaler Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Hover link</source>
        <translation>Link unter dem Zeiger</translation>
    </message>
    <message>
        <source>Content title</source>
        <translation>Inhaltstitel</translation>
    </message>
    <message>
        <source>Content text</source>
        <translation>Inhaltstext</translation>
    </message>
    <message>
        <source>Footer text</source>
        <translation>Fußzeilentext</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopfbereich</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>footer</source>
        <translation>Fußbereich</translation>
    </message>
    <message>
        <source>
Rated as large text: AA 3:1, AAA 4.5:1.</source>
        <translation>
Bewertet als großer Text: AA 3:1, AAA 4,5:1.</translation>
    </message>
    <message>
        <source>
Rated as normal text: AA 4.5:1, AAA 7:1.</source>
        <translation>
Bewertet als normaler Text: AA 4,5:1, AAA 7:1.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Contrast %1 on the %2: AA %3, AAA %4</source>
        <translation>Kontrast %1 auf „%2“: AA %3, AAA %4</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>All texts reach AA.</source>
        <translation>Alle Texte erreichen AA.</translation>
    </message>
    <message numerus="yes">
        <source>%n text below AA: %1.</source>
        <translation>
            <numerusform>%n Text unter AA: %1.</numerusform>
            <numerusform>%n Texte unter AA: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts below AA: %1.</source>
        <translation>
            <numerusform>%n Text unter AA: %1.</numerusform>
            <numerusform>%n Texte unter AA: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>normalem Sehen</translation>
    </message>
    <message>
        <source>Color vision</source>
        <translation>Farbsehen</translation>
    </message>
    <message>
        <source>Color vision: every text and link state stays distinct.</source>
        <translation>Farbsehen: Alle Texte und Linkzustände bleiben unterscheidbar.</translation>
    </message>
    <message>
        <source>Color vision:</source>
        <translation>Farbsehen:</translation>
    </message>
    <message>
        <source>Pairs that normal vision tells apart but a color-blind visitor sees closer than %1 in OKLab.</source>
        <translation>Paare, die bei normalem Sehen unterscheidbar sind, für farbenblinde Besucher aber näher als %1 in OKLab beieinanderliegen.</translation>
    </message>
    <message>
        <source>%1 fades into the %2 background with %3.</source>
        <translation>%1 verschmilzt bei %3 mit dem Hintergrund „%2“.</translation>
    </message>
    <message>
        <source>%1 and %2 look alike with %3.</source>
        <translation>%1 und %2 sehen bei %3 gleich aus.</translation>
    </message>
</context>
<context>
    <name>CopyFormatExamples</name>
    <message>
        <source>OKLCH: lightness L (scale 100 gives a percentage), chroma C (scale 1 gives the number), hue H in degrees at scale 360</source>
        <translation>OKLCH: Helligkeit L (Skala 100 ergibt Prozent), Buntheit C (Skala 1 ergibt die Zahl), Farbton H in Grad bei Skala 360</translation>
    </message>
    <message>
        <source>OKLab: lightness L, green to red A, blue to yellow B; scale 1 gives the numbers</source>
        <translation>OKLab: Helligkeit L, Grün bis Rot A, Blau bis Gelb B; Skala 1 ergibt die Zahlen</translation>
    </message>
    <message>
        <source>CIELAB under D50: lightness L, A and B; scale 100 gives the numbers</source>
        <translation>CIELAB unter D50: Helligkeit L, A und B; Skala 100 ergibt die Zahlen</translation>
    </message>
    <message>
        <source>CIE LCH under D50: lightness L and chroma C at scale 100, hue H in degrees at scale 360</source>
        <translation>CIE LCH unter D50: Helligkeit L und Buntheit C bei Skala 100, Farbton H in Grad bei Skala 360</translation>
    </message>
    <message>
        <source>HWB: hue H in degrees, whiteness W and blackness B as percentages at scale 100</source>
        <translation>HWB: Farbton H in Grad, Weißanteil W und Schwarzanteil B in Prozent bei Skala 100</translation>
    </message>
</context>
<context>
    <name>CopyFormatList</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; %2</source>
        <translation>die Datei „%1“ %2</translation>
    </message>
    <message>
        <source>The copy formats were not read: %1. The default copy formats are used instead, and %2.</source>
        <translation>Die Kopierformate wurden nicht gelesen: %1. Stattdessen werden die Standard-Kopierformate verwendet, und %2.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the file is left as it is</source>
        <translation>die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>the files are left as they are</source>
        <translation>die Dateien bleiben unverändert</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>ist größer als %1 MB</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The disk is full: %1 could not be written.</source>
        <translation>Der Datenträger ist voll: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 could not be written completely</source>
        <translation>%1 konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source> (%1 of %2 bytes were written)</source>
        <translation> (%1 von %2 Bytes wurden geschrieben)</translation>
    </message>
    <message>
        <source>. The disk may be full.</source>
        <translation>. Der Datenträger ist möglicherweise voll.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DesktopPicture</name>
    <message>
        <source>the picture is %1 x %2 pixels, larger than any screen</source>
        <translation>das Bild ist %1 × %2 Pixel groß, größer als jeder Bildschirm</translation>
    </message>
    <message>
        <source>the picture is larger than any screen</source>
        <translation>das Bild ist größer als jeder Bildschirm</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Abdocken</translation>
    </message>
</context>
<context>
    <name>FavoritesFile</name>
    <message>
        <source>The file %1 is too large to hold favorites.</source>
        <translation>Die Datei %1 ist zu groß für Favoriten.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a project: %2 (at byte %3)</source>
        <translation>Die Datei %1 ist beschädigt oder kein Projekt: %2 (bei Byte %3)</translation>
    </message>
</context>
<context>
    <name>FavoritesPanel</name>
    <message>
        <source>New Set</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>new template</source>
        <translation>neue Vorlage</translation>
    </message>
    <message>
        <source>Drag &amp; Drop your favorite color here.</source>
        <translation>Ziehen Sie Ihre Lieblingsfarben hierher.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Make Websafe</source>
        <translation>Websicher machen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Create a new set</source>
        <translation>Neue Gruppe anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Export Palette...</source>
        <translation>Palette exportieren...</translation>
    </message>
    <message>
        <source>Export the selected set, or all favorite colors, as a palette</source>
        <translation>Die ausgewählte Gruppe oder alle Lieblingsfarben als Palette exportieren</translation>
    </message>
    <message>
        <source>Import Palette...</source>
        <translation>Palette importieren...</translation>
    </message>
    <message>
        <source>Import a palette file as a new set</source>
        <translation>Eine Palettendatei als neue Gruppe importieren</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Set as Main Color</source>
        <translation>Als Hauptfarbe setzen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to delete this  Template(s)?</source>
        <translation>Möchten Sie diese Vorlage(n) löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete this set?</source>
        <translation>Möchten Sie diese Gruppe löschen?</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>CSS Custom Properties (*.css)</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften (*.css)</translation>
    </message>
    <message>
        <source>Hex Color List (*.txt)</source>
        <translation>Hex-Farbliste (*.txt)</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>The set “%1” holds no colors to export.</source>
        <translation>Die Gruppe „%1“ enthält keine Farben zum Exportieren.</translation>
    </message>
    <message>
        <source>There are no favorite colors to export.</source>
        <translation>Es gibt keine Lieblingsfarben zum Exportieren.</translation>
    </message>
    <message>
        <source>Nothing was written. Select a set in the colors tree to export the colors inside it alone.</source>
        <translation>Es wurde nichts geschrieben. Wählen Sie im Farbbaum eine Gruppe aus, um nur deren Farben zu exportieren.</translation>
    </message>
    <message>
        <source>The palette was not exported: it would hold %L1 colors, and a palette file holds at most %L2.</source>
        <translation>Die Palette wurde nicht exportiert: Sie enthielte %L1 Farben, eine Palettendatei fasst aber höchstens %L2.</translation>
    </message>
    <message>
        <source>The extension tells which kind of palette is written.</source>
        <translation>Die Endung bestimmt, welche Art von Palette geschrieben wird.</translation>
    </message>
    <message>
        <source>The palette was not exported: with these names it would be larger than %L1 MB, the most a palette file may be.</source>
        <translation>Die Palette wurde nicht exportiert: Mit diesen Namen wäre sie größer als %L1 MB, die Höchstgröße einer Palettendatei.</translation>
    </message>
    <message>
        <source>The palette could not be written to “%1”.</source>
        <translation>Die Palette konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>The palette was written to “%1”, and some color names were shortened to fit a palette file.</source>
        <translation>Die Palette wurde nach „%1“ geschrieben; einige Farbnamen wurden gekürzt, damit sie in eine Palettendatei passen.</translation>
    </message>
    <message>
        <source>A name keeps at most the %1 innermost sets of its path and %2 characters of their names, with “…/” where sets were left out, and %3 characters in all. Every color was written.</source>
        <translation>Ein Name behält höchstens die %1 innersten Gruppen seines Pfads und %2 Zeichen ihrer Namen, mit „…/“ für ausgelassene Gruppen, und insgesamt %3 Zeichen. Alle Farben wurden geschrieben.</translation>
    </message>
    <message>
        <source>“%1” is not a palette file this program reads.</source>
        <translation>„%1“ ist keine Palettendatei, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>“%1” could not be opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>“%1” could not be read as a palette. Nothing was changed.</source>
        <translation>„%1“ konnte nicht als Palette gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>“%1” holds no colors. Nothing was changed.</source>
        <translation>„%1“ enthält keine Farben. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Favorite colors</source>
        <translation>Lieblingsfarben</translation>
    </message>
    <message>
        <source>Favorite templates</source>
        <translation>Lieblingsvorlagen</translation>
    </message>
    <message>
        <source>Palette from Picture...</source>
        <translation>Palette aus Bild...</translation>
    </message>
    <message>
        <source>Find the main colors of a picture and add them as a new set</source>
        <translation>Die wichtigsten Farben eines Bildes ermitteln und als neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe Swatch Exchange (*.ase)</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt *.ase)</source>
        <translation>Paletten (*.gpl *.css *.txt *.ase)</translation>
    </message>
    <message>
        <source>Choose a file name ending in .gpl, .css, .txt or .ase.</source>
        <translation>Wählen Sie einen Dateinamen mit der Endung .gpl, .css, .txt oder .ase.</translation>
    </message>
    <message>
        <source>Palettes are read from GIMP palettes (.gpl), CSS custom properties (.css), hex lists (.txt) and Adobe swatch files (.ase).</source>
        <translation>Paletten werden aus GIMP-Paletten (.gpl), benutzerdefinierten CSS-Eigenschaften (.css), Hex-Listen (.txt) und Adobe-Farbfelddateien (.ase) gelesen.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Palette from Picture</source>
        <translation>Palette aus Bild</translation>
    </message>
</context>
<context>
    <name>FavoritesStream</name>
    <message>
        <source>The stream ends inside the text of %1 (%2 bytes announced).</source>
        <translation>Der Datenstrom endet im Text von %1 (%2 Bytes angekündigt).</translation>
    </message>
    <message>
        <source>The stream ends where %1 was expected.</source>
        <translation>Der Datenstrom endet, wo %1 erwartet wurde.</translation>
    </message>
    <message>
        <source>Tag %1 found where %2 was expected.</source>
        <translation>Kennung %1 gefunden, wo %2 erwartet wurde.</translation>
    </message>
    <message>
        <source>The list holds more than %1 nodes.</source>
        <translation>Die Liste enthält mehr als %1 Knoten.</translation>
    </message>
    <message>
        <source>Not every byte could be written.</source>
        <translation>Nicht alle Bytes konnten geschrieben werden.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB and cannot hold favorites.</source>
        <translation>Die Datei ist größer als %1 MB und kann keine Favoriten enthalten.</translation>
    </message>
</context>
<context>
    <name>HexagonColorPicker</name>
    <message>
        <source>Click a cell to choose its color; the arrow keys move between cells</source>
        <translation>Klicken Sie auf eine Zelle, um ihre Farbe zu wählen; die Pfeiltasten wechseln zwischen den Zellen</translation>
    </message>
    <message>
        <source>Brightness of the hexagon&apos;s colors</source>
        <translation>Helligkeit der Farben im Sechseck</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Standard colors</source>
        <translation>Standardfarben</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>HoneycombView</name>
    <message>
        <source>Websafe colors</source>
        <translation>Websichere Farben</translation>
    </message>
    <message>
        <source>Arrow keys move between the cells and choose their colors</source>
        <translation>Die Pfeiltasten wechseln zwischen den Zellen und wählen deren Farben</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>HslColorPicker</name>
    <message>
        <source>Hue and saturation above, luminance below</source>
        <translation>Farbton und Sättigung oben, Luminanz unten</translation>
    </message>
    <message>
        <source>Hue, saturation and luminance</source>
        <translation>Farbton, Sättigung und Luminanz</translation>
    </message>
    <message>
        <source>Left and Right change the hue, Up and Down the saturation (with Shift by 10), Page Up and Page Down the luminance</source>
        <translation>Links und Rechts ändern den Farbton, Auf und Ab die Sättigung (mit Umschalt um 10), Bild auf und Bild ab die Luminanz</translation>
    </message>
</context>
<context>
    <name>LightnessSlider</name>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>MainColorPanel</name>
    <message>
        <source>Saturate</source>
        <translation>Sättigen</translation>
    </message>
    <message>
        <source>Desaturate</source>
        <translation>Entsättigen</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Main color</source>
        <translation>Hauptfarbe</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Web Template</source>
        <translation>Webvorlage</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>&amp;Adjust</source>
        <translation>An&amp;passen</translation>
    </message>
    <message>
        <source>Make Websafe</source>
        <translation>Websicher machen</translation>
    </message>
    <message>
        <source>Make Grey</source>
        <translation>In Grau umwandeln</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Saturate</source>
        <translation>Sättigen</translation>
    </message>
    <message>
        <source>Desaturate</source>
        <translation>Entsättigen</translation>
    </message>
    <message>
        <source>Random Color</source>
        <translation>Zufallsfarbe</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Standard Color Picker...</source>
        <translation>&amp;Standard-Farbwähler...</translation>
    </message>
    <message>
        <source>&amp;Circle Color Picker...</source>
        <translation>&amp;Kreis-Farbwähler...</translation>
    </message>
    <message>
        <source>C&amp;ustom Color Picker...</source>
        <translation>&amp;Eigener Farbwähler...</translation>
    </message>
    <message>
        <source>&amp;Hexagon Color Picker...</source>
        <translation>Sec&amp;hseck-Farbwähler...</translation>
    </message>
    <message>
        <source>&amp;Windows Color Dialog...</source>
        <translation>&amp;Windows-Farbdialog...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Pigmentra Pro Help</source>
        <translation>Pigmentra Pro-Hilfe</translation>
    </message>
    <message>
        <source>Visit Our Website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Windows Color Dialog</source>
        <translation>Windows-Farbdialog</translation>
    </message>
    <message>
        <source>Screen Color Picker</source>
        <translation>Bildschirm-Farbwähler</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>The layout page is larger than %1 MB.</source>
        <translation>Die Layoutseite ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The layout page %1 cannot be read: %2</source>
        <translation>Die Layoutseite %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PaletteFiles</name>
    <message>
        <source>The file is not a GIMP palette: its first line is not “GIMP Palette”.</source>
        <translation>Die Datei ist keine GIMP-Palette: Ihre erste Zeile lautet nicht „GIMP Palette“.</translation>
    </message>
    <message>
        <source>Expected red, green and blue as three numbers from 0 to 255, then a name.</source>
        <translation>Erwartet wurden Rot, Grün und Blau als drei Zahlen von 0 bis 255, dann ein Name.</translation>
    </message>
    <message>
        <source>Expected one custom property a line, such as “--sky: #3C7DD2;”.</source>
        <translation>Erwartet wurde eine benutzerdefinierte Eigenschaft je Zeile, etwa „--sky: #3C7DD2;“.</translation>
    </message>
    <message>
        <source>“%1” is not a color in the form #RRGGBB.</source>
        <translation>„%1“ ist keine Farbe der Form #RRGGBB.</translation>
    </message>
    <message>
        <source>The file is too large for a palette.</source>
        <translation>Die Datei ist zu groß für eine Palette.</translation>
    </message>
    <message>
        <source>The line is too long.</source>
        <translation>Die Zeile ist zu lang.</translation>
    </message>
    <message>
        <source>A palette may hold at most %1 colors.</source>
        <translation>Eine Palette darf höchstens %1 Farben enthalten.</translation>
    </message>
    <message>
        <source>The comment that begins here is not closed.</source>
        <translation>Der hier beginnende Kommentar wird nicht geschlossen.</translation>
    </message>
</context>
<context>
    <name>PaletteImage</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>PickerSurface</name>
    <message>
        <source>Screen Color Picker</source>
        <translation>Bildschirm-Farbwähler</translation>
    </message>
    <message>
        <source>Screen color picker</source>
        <translation>Bildschirm-Farbwähler</translation>
    </message>
    <message>
        <source>Arrow keys move the pointer by one pixel, Enter or Space picks the color under it, Escape cancels</source>
        <translation>Die Pfeiltasten bewegen den Zeiger um ein Pixel, Eingabe oder Leertaste nimmt die Farbe darunter auf, Escape bricht ab</translation>
    </message>
</context>
<context>
    <name>PicturePaletteDialog</name>
    <message>
        <source>“%1” could not be opened. %2</source>
        <translation>„%1“ konnte nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>“%1” is not a picture this program reads.</source>
        <translation>„%1“ ist kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>“%1” could not be read as a picture: %2</source>
        <translation>„%1“ konnte nicht als Bild gelesen werden: %2</translation>
    </message>
    <message>
        <source>“%1” is too large: it has %L2 × %L3 pixels, and a picture may have at most %L4 megapixels.</source>
        <translation>„%1“ ist zu groß: Es hat %L2 × %L3 Pixel, ein Bild darf aber höchstens %L4 Megapixel haben.</translation>
    </message>
    <message>
        <source>“%1” is too large: a picture may have at most %L2 megapixels.</source>
        <translation>„%1“ ist zu groß: Ein Bild darf höchstens %L2 Megapixel haben.</translation>
    </message>
    <message>
        <source>Palette from Picture - %1</source>
        <translation>Palette aus Bild - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture, with each color found marked by its number</source>
        <translation>Das Bild, in dem jede gefundene Farbe mit ihrer Nummer markiert ist</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <translation>Anzahl der Farben</translation>
    </message>
    <message>
        <source>How many colors to find, %1 to %2</source>
        <translation>Wie viele Farben gesucht werden, %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>Colors found</source>
        <translation>Gefundene Farben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Add as Set</source>
        <translation>Als Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add the colors to the favorite colors as a new set</source>
        <translation>Die Farben als neue Gruppe zu den Lieblingsfarben hinzufügen</translation>
    </message>
    <message>
        <source>Reading the picture…</source>
        <translation>Das Bild wird gelesen…</translation>
    </message>
    <message>
        <source>Finding the colors…</source>
        <translation>Die Farben werden gesucht…</translation>
    </message>
    <message>
        <source>The picture is transparent everywhere: it has no colors to take.</source>
        <translation>Das Bild ist überall transparent: Es enthält keine Farben, die übernommen werden könnten.</translation>
    </message>
    <message numerus="yes">
        <source>The picture has only %n different colors.</source>
        <translation>
            <numerusform>Das Bild hat nur %n Farbe.</numerusform>
            <numerusform>Das Bild hat nur %n verschiedene Farben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
%2 %</source>
        <translation>%1
%2 %</translation>
    </message>
    <message>
        <source>%1 covers %2 % of the picture</source>
        <translation>%1 bedeckt %2 % des Bildes</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>This desktop does not let programs copy the screen, and no desktop portal (org.freedesktop.portal.Desktop on the session bus) is running to ask it for a screenshot. Install xdg-desktop-portal with the portal backend of your desktop to pick colors from the screen.</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, den Bildschirm zu kopieren, und es läuft kein Desktop-Portal (org.freedesktop.portal.Desktop auf dem Sitzungsbus), das um ein Bildschirmfoto gebeten werden könnte. Installieren Sie xdg-desktop-portal mit dem Portal-Backend Ihrer Arbeitsumgebung, um Farben vom Bildschirm aufzunehmen.</translation>
    </message>
    <message>
        <source>This desktop does not let programs copy the screen, and there is no session bus (D-Bus) on which to ask the desktop portal for a screenshot.</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, den Bildschirm zu kopieren, und es gibt keinen Sitzungsbus (D-Bus), über den das Desktop-Portal um ein Bildschirmfoto gebeten werden könnte.</translation>
    </message>
    <message>
        <source>the desktop refused the request</source>
        <translation>die Arbeitsumgebung hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>the screenshot came back without a local file</source>
        <translation>das Bildschirmfoto kam ohne lokale Datei zurück</translation>
    </message>
    <message>
        <source>the screenshot could not be read (%1)</source>
        <translation>das Bildschirmfoto konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker answered without a usable color.</source>
        <translation>Der Farbwähler der Arbeitsumgebung antwortete ohne brauchbare Farbe.</translation>
    </message>
    <message>
        <source>This desktop does not let programs copy the screen, and its desktop portal offers neither screenshots nor a color picker (org.freedesktop.portal.Screenshot is missing). Install the portal backend of your desktop to pick colors from the screen.</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, den Bildschirm zu kopieren, und ihr Desktop-Portal bietet weder Bildschirmfotos noch einen Farbwähler (org.freedesktop.portal.Screenshot fehlt). Installieren Sie das Portal-Backend Ihrer Arbeitsumgebung, um Farben vom Bildschirm aufzunehmen.</translation>
    </message>
    <message>
        <source>This desktop does not let programs copy the screen, and the desktop portal could not help: the screenshot failed (%1) and the desktop&apos;s color picker failed (%2).</source>
        <translation>Diese Arbeitsumgebung erlaubt Programmen nicht, den Bildschirm zu kopieren, und das Desktop-Portal konnte nicht helfen: Das Bildschirmfoto schlug fehl (%1), und der Farbwähler der Arbeitsumgebung schlug fehl (%2).</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>The desktop did not answer the request for a screenshot in time. Try again; if it keeps happening, the desktop portal may be stuck.</source>
        <translation>Die Arbeitsumgebung hat die Anfrage nach einem Bildschirmfoto nicht rechtzeitig beantwortet. Versuchen Sie es erneut; geschieht das wiederholt, hängt möglicherweise das Desktop-Portal.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker did not answer in time. Try again; if it keeps happening, the desktop portal may be stuck.</source>
        <translation>Der Farbwähler der Arbeitsumgebung hat nicht rechtzeitig geantwortet. Versuchen Sie es erneut; geschieht das wiederholt, hängt möglicherweise das Desktop-Portal.</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>The project %1 could not be read completely, so it was not opened. The file is left as it is; the favorites of the last exit are shown instead.</source>
        <translation>Das Projekt %1 konnte nicht vollständig gelesen werden und wurde daher nicht geöffnet. Die Datei bleibt unverändert; stattdessen werden die Favoriten vom letzten Beenden angezeigt.</translation>
    </message>
    <message>
        <source>The favorites file %1 could not be read completely; what could be read is shown. The file as it was is kept as %2, and %1 will hold the favorites shown now.</source>
        <translation>Die Favoritendatei %1 konnte nicht vollständig gelesen werden; angezeigt wird, was gelesen werden konnte. Die bisherige Datei wird als %2 aufbewahrt, und %1 wird die jetzt angezeigten Favoriten enthalten.</translation>
    </message>
    <message>
        <source>The favorites file %1 could not be read completely; what could be read is shown. It could not be kept under another name, so it is left as it is and the favorites are not saved into it at exit.</source>
        <translation>Die Favoritendatei %1 konnte nicht vollständig gelesen werden; angezeigt wird, was gelesen werden konnte. Sie konnte nicht unter einem anderen Namen aufbewahrt werden, bleibt daher unverändert, und die Favoriten werden beim Beenden nicht in sie gespeichert.</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>The project %1: %2</source>
        <translation>Das Projekt %1: %2</translation>
    </message>
    <message>
        <source>The favorites file %1: %2</source>
        <translation>Die Favoritendatei %1: %2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Some of your favorites could not be saved.</source>
        <translation>Einige Ihrer Favoriten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>

Exit anyway and lose what was not saved, try again, or cancel the exit and keep working?</source>
        <translation>

Trotzdem beenden und das nicht Gespeicherte verlieren, erneut versuchen oder das Beenden abbrechen und weiterarbeiten?</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>The project %1 could not be opened.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is not a Pigmentra project, or it is damaged. Nothing was loaded.</source>
        <translation>%1 ist kein Pigmentra-Projekt oder ist beschädigt. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>The project %1 is damaged. Its favorite colors were loaded, its templates only in part.

The file was left as it is; save the project under a new name to keep what was loaded.</source>
        <translation>Das Projekt %1 ist beschädigt. Seine Lieblingsfarben wurden geladen, seine Vorlagen nur teilweise.

Die Datei bleibt unverändert; speichern Sie das Projekt unter einem neuen Namen, um das Geladene zu behalten.</translation>
    </message>
    <message>
        <source>Project Alert</source>
        <translation>Projekthinweis</translation>
    </message>
    <message>
        <source>Current project has changed. Do you want to save data?</source>
        <translation>Das aktuelle Projekt wurde geändert. Möchten Sie die Daten speichern?</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Das Projekt konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>

Your changes are still open. Save them to another file?</source>
        <translation>

Ihre Änderungen sind noch offen. In einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Pigmentra Project (*.tvpj);;Any File (*)</source>
        <translation>Pigmentra-Projekt (*.tvpj);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
</context>
<context>
    <name>SelectColorPanelWidget</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Websafe</source>
        <translation>Websicher</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>CSS Custom Properties (*.css)</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften (*.css)</translation>
    </message>
    <message>
        <source>W3C Design Tokens (*.json)</source>
        <translation>W3C-Design-Tokens (*.json)</translation>
    </message>
    <message>
        <source>Monochrome palette</source>
        <translation>Monochrome Palette</translation>
    </message>
    <message>
        <source>Standard palette</source>
        <translation>Standardpalette</translation>
    </message>
    <message>
        <source>Spectrum palette</source>
        <translation>Spektrumpalette</translation>
    </message>
    <message>
        <source>Websafe palette</source>
        <translation>Websichere Palette</translation>
    </message>
    <message>
        <source>Scale step %1</source>
        <translation>Skalenstufe %1</translation>
    </message>
    <message>
        <source>Export Scale...</source>
        <translation>Skala exportieren...</translation>
    </message>
    <message>
        <source>Export Scale</source>
        <translation>Skala exportieren</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>The scale could not be written.</source>
        <translation>Die Skala konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Tailwind CSS 4 Theme (*.css)</source>
        <translation>Tailwind-CSS-4-Theme (*.css)</translation>
    </message>
    <message>
        <source>Tailwind 3 Configuration (*.js)</source>
        <translation>Tailwind-3-Konfiguration (*.js)</translation>
    </message>
    <message>
        <source>Writes the scale as CSS custom properties, a Tailwind theme or configuration, or W3C design tokens</source>
        <translation>Schreibt die Skala als benutzerdefinierte CSS-Eigenschaften, als Tailwind-Theme oder -Konfiguration oder als W3C-Design-Tokens</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TFHex</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>New color</source>
        <translation>Neue Farbe</translation>
    </message>
    <message>
        <source>Old color: click to choose it again</source>
        <translation>Alte Farbe: zum erneuten Wählen klicken</translation>
    </message>
    <message>
        <source>Color &amp;mode:</source>
        <translation>Farb&amp;modus:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hue and saturation: click or drag; arrow keys step (Shift: by 10)</source>
        <translation>Farbton und Sättigung: klicken oder ziehen; Pfeiltasten schrittweise (Umschalt: um 10)</translation>
    </message>
    <message>
        <source>Websafe colors: click a cell</source>
        <translation>Websichere Farben: auf eine Zelle klicken</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sätt.:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum.:</translation>
    </message>
    <message>
        <source>Hue, 0 to 358 around the circle</source>
        <translation>Farbton, 0 bis 358 rund um den Kreis</translation>
    </message>
    <message>
        <source>Red, 0 to 255</source>
        <translation>Rot, 0 bis 255</translation>
    </message>
    <message>
        <source>Saturation, 0 to 255</source>
        <translation>Sättigung, 0 bis 255</translation>
    </message>
    <message>
        <source>Green, 0 to 255</source>
        <translation>Grün, 0 bis 255</translation>
    </message>
    <message>
        <source>Luminance, 0 to 255</source>
        <translation>Luminanz, 0 bis 255</translation>
    </message>
    <message>
        <source>Blue, 0 to 255</source>
        <translation>Blau, 0 bis 255</translation>
    </message>
    <message>
        <source>Old color</source>
        <translation>Alte Farbe</translation>
    </message>
    <message>
        <source>Enter or Space chooses the old color again</source>
        <translation>Eingabe oder Leertaste wählt die alte Farbe erneut</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
</context>
<context>
    <name>TFOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Copy Format</source>
        <translation>Kopierformat</translation>
    </message>
    <message>
        <source>The copy formats, in the order of the Copy to Clipboard menu</source>
        <translation>Die Kopierformate in der Reihenfolge des Menüs „In die Zwischenablage kopieren“</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Append a new copy format</source>
        <translation>Ein neues Kopierformat anhängen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete the selected copy format</source>
        <translation>Das ausgewählte Kopierformat löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the selected copy format one place up</source>
        <translation>Das ausgewählte Kopierformat eine Stelle nach oben schieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the selected copy format one place down</source>
        <translation>Das ausgewählte Kopierformat eine Stelle nach unten schieben</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Replace all copy formats by the default formats</source>
        <translation>Alle Kopierformate durch die Standardformate ersetzen</translation>
    </message>
    <message>
        <source>Name of the copy format, shown in the Copy to Clipboard menu</source>
        <translation>Name des Kopierformats, wie er im Menü „In die Zwischenablage kopieren“ erscheint</translation>
    </message>
    <message>
        <source>For example </source>
        <translation>Zum Beispiel </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use these copy formats and save them</source>
        <translation>Diese Kopierformate verwenden und speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without changing the copy formats</source>
        <translation>Schließen, ohne die Kopierformate zu ändern</translation>
    </message>
    <message>
        <source>Template, for example #{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}
Tokens: {MODEL.NOTATION.SCALE.CHANNEL} with MODEL RGB, CMY, HSV, HSL, XYZ,
OKLCH, OKLAB, CIELAB, CIELCH or HWB; NOTATION H or h for hexadecimal, anything
else for decimal; SCALE the value the channel&apos;s full range becomes, followed by
:2 for two decimals. A grey has chroma 0 and hue 0.

For this color:</source>
        <translation>Vorlage, zum Beispiel #{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}
Platzhalter: {MODELL.SCHREIBWEISE.SKALA.KANAL} mit MODELL RGB, CMY, HSV, HSL, XYZ,
OKLCH, OKLAB, CIELAB, CIELCH oder HWB; SCHREIBWEISE H oder h für hexadezimal, alles
andere für dezimal; SKALA der Wert, zu dem der volle Bereich des Kanals wird, gefolgt von
:2 für zwei Nachkommastellen. Ein Grau hat Buntheit 0 und Farbton 0.

Für diese Farbe:</translation>
    </message>
    <message>
        <source>
%1
    gives %2
    %3</source>
        <translation>
%1
    ergibt %2
    %3</translation>
    </message>
    <message>
        <source>{NAME}
    gives %1
    the nearest CSS color name</source>
        <translation>{NAME}
    ergibt %1
    den nächstgelegenen CSS-Farbnamen</translation>
    </message>
    <message>
        <source>Copies: </source>
        <translation>Kopiert: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you want to reset all format to default?<byte value="xd"/>
Your defined formats will remove too.</source>
        <translation>Möchten Sie alle Formate auf den Standard zurücksetzen?<byte value="xd"/>
Ihre eigenen Formate werden dabei ebenfalls entfernt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; %2.</source>
        <translation>Die Datei „%1“ %2.</translation>
    </message>
    <message>
        <source>Its copy formats were not read, and saving replaces it.</source>
        <translation>Ihre Kopierformate wurden nicht gelesen, und Speichern ersetzt sie.</translation>
    </message>
    <message>
        <source>Their copy formats were not read, and saving replaces them.</source>
        <translation>Ihre Kopierformate wurden nicht gelesen, und Speichern ersetzt sie.</translation>
    </message>
    <message>
        <source>Replace it with the copy formats shown here? If you answer No, the copy formats shown here are used until the program ends, and the file is left as it is.</source>
        <translation>Durch die hier angezeigten Kopierformate ersetzen? Wenn Sie mit Nein antworten, werden die hier angezeigten Kopierformate bis zum Programmende verwendet, und die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Replace them with the copy formats shown here? If you answer No, the copy formats shown here are used until the program ends, and the files are left as they are.</source>
        <translation>Durch die hier angezeigten Kopierformate ersetzen? Wenn Sie mit Nein antworten, werden die hier angezeigten Kopierformate bis zum Programmende verwendet, und die Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>The copy formats could not be saved.</source>
        <translation>Die Kopierformate konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>They are in use until the program ends, but the next start will not have them. Check that the folder %1 can be written to.</source>
        <translation>Sie gelten bis zum Programmende, beim nächsten Start fehlen sie jedoch. Prüfen Sie, ob in den Ordner %1 geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>TFTemplate</name>
    <message>
        <source>Header text</source>
        <translation>Kopfzeilentext</translation>
    </message>
    <message>
        <source>Normal link</source>
        <translation>Normaler Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Hover link</source>
        <translation>Link unter dem Zeiger</translation>
    </message>
    <message>
        <source>Content title</source>
        <translation>Inhaltstitel</translation>
    </message>
    <message>
        <source>Content text</source>
        <translation>Inhaltstext</translation>
    </message>
    <message>
        <source>Footer text</source>
        <translation>Fußzeilentext</translation>
    </message>
    <message>
        <source>Header background</source>
        <translation>Hintergrund der Kopfzeile</translation>
    </message>
    <message>
        <source>Menu background</source>
        <translation>Hintergrund des Menüs</translation>
    </message>
    <message>
        <source>Content background</source>
        <translation>Hintergrund des Inhalts</translation>
    </message>
    <message>
        <source>Footer background</source>
        <translation>Hintergrund der Fußzeile</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; Drop color from main window to template</source>
        <translation>Farbe per Drag &amp;&amp; Drop aus dem Hauptfenster auf die Vorlage ziehen</translation>
    </message>
    <message>
        <source>Save as Webpage</source>
        <translation>Als Webseite speichern</translation>
    </message>
    <message>
        <source>Save and Preview</source>
        <translation>Speichern und Vorschau</translation>
    </message>
    <message>
        <source>Make Websafe</source>
        <translation>Websicher machen</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Farben zurücksetzen</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>Layout %1</translation>
    </message>
    <message>
        <source>Web Layout</source>
        <translation>Web-Layout</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Set as Main Color</source>
        <translation>Als Hauptfarbe setzen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Contrast: %1</source>
        <translation>Kontrast: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to reset template color?</source>
        <translation>Möchten Sie die Farben der Vorlage zurücksetzen?</translation>
    </message>
    <message>
        <source>HTML File (*.htm *.html)</source>
        <translation>HTML-Datei (*.htm *.html)</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The web page was saved, but it could not be opened for preview.</source>
        <translation>Die Webseite wurde gespeichert, konnte aber nicht zur Vorschau geöffnet werden.</translation>
    </message>
    <message>
        <source>Open %1 in a browser to see it.</source>
        <translation>Öffnen Sie %1 in einem Browser, um sie anzusehen.</translation>
    </message>
    <message>
        <source>The web page could not be written.</source>
        <translation>Die Webseite konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&amp;Normal Vision</source>
        <translation>&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>&amp;Protanopia (no red cones)</source>
        <translation>&amp;Protanopie (keine Rotzapfen)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia (no green cones)</source>
        <translation>&amp;Deuteranopie (keine Grünzapfen)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia (no blue cones)</source>
        <translation>&amp;Tritanopie (keine Blauzapfen)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia (no color)</source>
        <translation>&amp;Achromatopsie (keine Farbwahrnehmung)</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Farbsehen</translation>
    </message>
    <message>
        <source>Draws the page as visitors with a color vision deficiency see it</source>
        <translation>Zeigt die Seite so, wie Besucher mit einer Farbsehschwäche sie sehen</translation>
    </message>
    <message>
        <source>Vision: %1</source>
        <translation>Farbsehen: %1</translation>
    </message>
</context>
<context>
    <name>TGColor</name>
    <message>
        <source>The screen could not be copied, so no color can be picked from it on this desktop.</source>
        <translation>Der Bildschirm konnte nicht kopiert werden; in dieser Arbeitsumgebung kann daher keine Farbe von ihm aufgenommen werden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot was empty, so no color can be picked from it.</source>
        <translation>Das Bildschirmfoto der Arbeitsumgebung war leer; daher kann keine Farbe daraus aufgenommen werden.</translation>
    </message>
    <message>
        <source>Screen Color Picker</source>
        <translation>Bildschirm-Farbwähler</translation>
    </message>
</context>
<context>
    <name>TGetcol</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Copy formats</source>
        <translation>Kopierformate</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Set as Main Color</source>
        <translation>Als Hauptfarbe setzen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Quick colors</source>
        <translation>Schnellfarben</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open Pigmentra Pro</source>
        <translation>Pigmentra Pro öffnen</translation>
    </message>
    <message>
        <source>Screen Color Picker</source>
        <translation>Bildschirm-Farbwähler</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Close  Program</source>
        <translation>Programm beenden</translation>
    </message>
</context>
<context>
    <name>WheelWidget</name>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Color wheel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <source>Left and Right go round, Down goes in to the inner quarters and Up out to the ring; Enter takes the color; S changes the color scheme</source>
        <translation>Links und Rechts bewegen sich im Kreis, Ab geht nach innen zu den inneren Vierteln und Auf nach außen zum Ring; Eingabe übernimmt die Farbe; S wechselt das Farbschema</translation>
    </message>
    <message>
        <source>Inner quarter, upper left: the color darker</source>
        <translation>Inneres Viertel, oben links: die Farbe dunkler</translation>
    </message>
    <message>
        <source>Inner quarter, lower left: the complement lighter</source>
        <translation>Inneres Viertel, unten links: die Komplementärfarbe heller</translation>
    </message>
    <message>
        <source>Inner quarter, lower right: the complement darker</source>
        <translation>Inneres Viertel, unten rechts: die Komplementärfarbe dunkler</translation>
    </message>
    <message>
        <source>Inner quarter, upper right: the color lighter</source>
        <translation>Inneres Viertel, oben rechts: die Farbe heller</translation>
    </message>
    <message>
        <source>Ring segment %1 of 12</source>
        <translation>Ringsegment %1 von 12</translation>
    </message>
</context>
</TS>
