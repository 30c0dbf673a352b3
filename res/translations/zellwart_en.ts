<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Zellwart</name>
    <message>
        <source>&amp;Modus</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Countdown</source>
        <translation>&amp;Countdown</translation>
    </message>
    <message>
        <source>&amp;Entladung</source>
        <translation>&amp;Discharge</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Entleerung</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>St&amp;art</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Log</translation>
    </message>
    <message>
        <source>&amp;Liste</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>&amp;Grafik</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>&amp;Statistik...</source>
        <translation>&amp;Statistics...</translation>
    </message>
    <message>
        <source>E&amp;xportieren...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Hauptfenster verbergen</source>
        <translation>&amp;Hide main window</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;über...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Akku...</source>
        <translation>&amp;Battery...</translation>
    </message>
    <message>
        <source>Wählen der Betriebsart</source>
        <translation>Choose the mode of operation</translation>
    </message>
    <message>
        <source>schaltet in den Countdown-Modus</source>
        <translation>switches to countdown mode</translation>
    </message>
    <message>
        <source>schaltet in den Entladungs-Modus</source>
        <translation>switches to discharge mode</translation>
    </message>
    <message>
        <source>beendet den Zellwart</source>
        <translation>quits Zellwart</translation>
    </message>
    <message>
        <source>Starten und Stoppen der Entleerung</source>
        <translation>Start and stop a run</translation>
    </message>
    <message>
        <source>startet die Entleerung</source>
        <translation>starts a run</translation>
    </message>
    <message>
        <source>stoppt die Entleerung</source>
        <translation>stops the run</translation>
    </message>
    <message>
        <source>Anzeigen der bisherigen Entleerungen</source>
        <translation>Show the runs so far</translation>
    </message>
    <message>
        <source>zeigt und ändert eine Liste</source>
        <translation>shows and edits a list</translation>
    </message>
    <message>
        <source>zeigt eine Grafik</source>
        <translation>shows a chart</translation>
    </message>
    <message>
        <source>zeigt Kennzahlen der bisherigen Entleerungen</source>
        <translation>shows figures of the runs so far</translation>
    </message>
    <message>
        <source>speichert alle Entleerungen als CSV-Datei</source>
        <translation>saves all runs as a CSV file</translation>
    </message>
    <message>
        <source>Einstellen der Programmoptionen</source>
        <translation>Set the program's options</translation>
    </message>
    <message>
        <source>legt dauerhafte Einstellungen des Zellwarts fest</source>
        <translation>sets Zellwart's lasting settings</translation>
    </message>
    <message>
        <source>verbirgt das Hauptfenster während einer Entleerung</source>
        <translation>hides the main window during a run</translation>
    </message>
    <message>
        <source>zeigt den Akku; startet und stoppt Entleerungen von selbst</source>
        <translation>shows the battery; starts and stops runs by itself</translation>
    </message>
    <message>
        <source>Zugang zur Hilfe</source>
        <translation>Access to help</translation>
    </message>
    <message>
        <source>ruft das Inhaltsverzeichnis der Online-Hilfe auf</source>
        <translation>opens the contents of the online help</translation>
    </message>
    <message>
        <source>zeigt Informationen zum Zellwart</source>
        <translation>shows information about Zellwart</translation>
    </message>
    <message>
        <source>Entleerungen:</source>
        <translation>Runs:</translation>
    </message>
    <message>
        <source>Durchschnitt:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Median:</source>
        <translation>Median:</translation>
    </message>
    <message>
        <source>Standardabweichung:</source>
        <translation>Std. deviation:</translation>
    </message>
    <message>
        <source>Mittlere Hälfte:</source>
        <translation>Middle half:</translation>
    </message>
    <message>
        <source>Kürzeste:</source>
        <translation>Shortest:</translation>
    </message>
    <message>
        <source>Längste:</source>
        <translation>Longest:</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Trend:</translation>
    </message>
    <message>
        <source>Laufzeit je Wh:</source>
        <translation>Runtime per Wh:</translation>
    </message>
    <message>
        <source>Volle Ladung heute:</source>
        <translation>Full charge today:</translation>
    </message>
    <message>
        <source>vor einem Jahr:</source>
        <translation>a year ago:</translation>
    </message>
    <message>
        <source>Laufzeit auf 100 % hochgerechnet:</source>
        <translation>Runtime scaled to 100 %:</translation>
    </message>
    <message>
        <source>Fehler der Restzeit:</source>
        <translation>Error of time left:</translation>
    </message>
    <message>
        <source>bei eigener Last:</source>
        <translation>at own load:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Greys</translation>
    </message>
    <message>
        <source>Startmodus</source>
        <translation>Start mode</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Entladung</source>
        <translation>Discharge</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>on top</translation>
    </message>
    <message>
        <source>Countdown-Zeit</source>
        <translation>Countdown time</translation>
    </message>
    <message>
        <source>von Hand</source>
        <translation>by hand</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>über den Zellwart</source>
        <translation>About Zellwart</translation>
    </message>
    <message>
        <source>Zellwart</source>
        <translation>Zellwart</translation>
    </message>
    <message>
        <source>Akku</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Entleerung von selbst</source>
        <translation>Runs by themselves</translation>
    </message>
    <message>
        <source>starten, wenn der Netzstecker gezogen wird</source>
        <translation>start when the mains plug is pulled</translation>
    </message>
    <message>
        <source>ohne Frage stoppen, wenn das Netz zurückkehrt</source>
        <translation>stop without asking when the mains returns</translation>
    </message>
    <message>
        <source>Countdown mit der Restzeit des Akkus als Zeit</source>
        <translation>countdown with the battery's time left</translation>
    </message>
    <message>
        <source>nur behalten ab</source>
        <translation>keep only from</translation>
    </message>
    <message>
        <source>Last einer Entladung</source>
        <translation>Load of a discharge</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>gleichmäßige Last</source>
        <translation>steady load</translation>
    </message>
    <message>
        <source>Im Hintergrund</source>
        <translation>In the background</translation>
    </message>
    <message>
        <source>im Hintergrund bleiben</source>
        <translation>stay in the background</translation>
    </message>
    <message>
        <source>beim Anmelden starten</source>
        <translation>start at login</translation>
    </message>
    <message>
        <source>#35b9919f7608c67e</source>
        <extracomment>A text of the about box, keyed by the hash of its German words, which the program keeps scrambled.</extracomment>
        <translation>empties the
battery under
watch, times
every run
and tallies
the results</translation>
    </message>
    <message>
        <source>#87c9ace1b326ed70</source>
        <extracomment>A text of the about box, keyed by the hash of its German words, which the program keeps scrambled.</extracomment>
        <translation>Version 1.0
December 2026</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz ist erschöpft.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Zugriff wurde verweigert.</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <source>Systemfehler %1.</source>
        <translation>System error %1.</translation>
    </message>
    <message>
        <source>Dateifehler!</source>
        <translation>File error!</translation>
    </message>
    <message>
        <source>Prüfen Sie, ob der Datenträger voll oder er bzw. die Datei %1 schreibgeschützt ist.</source>
        <translation>Check whether the disk is full or it or the file %1 is write-protected.</translation>
    </message>
    <message>
        <source>Grund: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Die Logdatei %1 war beschädigt; nicht alle Einträge konnten gelesen werden.</source>
        <translation>The log file %1 was damaged; not all entries could be read.</translation>
    </message>
    <message>
        <source>Sie wurde unverändert aufbewahrt als</source>
        <translation>It was kept unchanged as</translation>
    </message>
    <message>
        <source>Logdatei beschädigt</source>
        <translation>Log file damaged</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Prüfen Sie, ob der Datenträger voll oder die Datei %1 schreibgeschützt ist.</source>
        <translation>Check whether the disk is full or the file %1 is write-protected.</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Durchschnitt: %1</source>
        <translation>Average: %1</translation>
    </message>
    <message>
        <source>Soll der markierte Eintrag gelöscht werden?</source>
        <translation>Delete the selected entry?</translation>
    </message>
    <message>
        <source>Sollen die %1 markierten Einträge gelöscht werden?</source>
        <translation>Delete the %1 selected entries?</translation>
    </message>
    <message>
        <source>Einträge löschen</source>
        <translation>Delete entries</translation>
    </message>
    <message>
        <source>Minutendatei schreiben</source>
        <translation>Write minute file</translation>
    </message>
    <message>
        <source>Verlauf vom %1, %2</source>
        <translation>Run of %1, %2</translation>
    </message>
    <message>
        <source>von %1 % bis leer</source>
        <translation>from %1 % to empty</translation>
    </message>
    <message>
        <source>von %1 % bis %2 %</source>
        <translation>from %1 % to %2 %</translation>
    </message>
    <message>
        <source>%1 Minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 Minuten</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 Minuten pro Jahr</source>
        <translation>%1 minutes a year</translation>
    </message>
    <message>
        <source>Laufzeit bei %1 W:</source>
        <translation>Runtime at %1 W:</translation>
    </message>
    <message>
        <source>Nur gleichmäßige Last</source>
        <translation>Steady load only</translation>
    </message>
    <message>
        <source>Ihre Daten</source>
        <translation>Your data</translation>
    </message>
    <message>
        <source>sind alle Null!</source>
        <translation>are all zero!</translation>
    </message>
    <message>
        <source>Sie können daher nicht</source>
        <translation>They therefore cannot</translation>
    </message>
    <message>
        <source>dargestellt werden.</source>
        <translation>be shown.</translation>
    </message>
    <message>
        <source>Laufzeit (Minuten)</source>
        <translation>Runtime (minutes)</translation>
    </message>
    <message>
        <source>Kapazität (%)</source>
        <translation>Capacity (%)</translation>
    </message>
    <message>
        <source>Ladung (%)</source>
        <translation>Charge (%)</translation>
    </message>
    <message>
        <source>Leistung (W)</source>
        <translation>Power (W)</translation>
    </message>
    <message>
        <source>Zu diesem Lauf gibt es</source>
        <translation>This run has</translation>
    </message>
    <message>
        <source>keine Minutenwerte.</source>
        <translation>no minute figures.</translation>
    </message>
    <message>
        <source>Restzeit (min)</source>
        <translation>Time left (min)</translation>
    </message>
    <message>
        <source>Eine Entladung mit gleichmäßiger Last läuft</source>
        <translation>A discharge with a steady load is running</translation>
    </message>
    <message>
        <source>%1 W nicht erreichbar</source>
        <translation>%1 W out of reach</translation>
    </message>
    <message>
        <source>Der Zellwart läuft bereits in diesem Ordner:</source>
        <translation>Zellwart is already running in this folder:</translation>
    </message>
    <message>
        <source>Ein zweiter würde dessen Logdateien überschreiben.</source>
        <translation>A second one would overwrite its log files.</translation>
    </message>
    <message>
        <source>Der Ordner gehört einem anderen Benutzer oder kann von anderen geändert werden:</source>
        <translation>The folder belongs to another user or can be changed by others:</translation>
    </message>
    <message>
        <source>Der Zellwart legt seine Logdateien dort nicht ab. Starten Sie ihn in einem eigenen Ordner.</source>
        <translation>Zellwart does not keep its log files there. Start it in a folder of your own.</translation>
    </message>
    <message>
        <source>Verlauf speichern</source>
        <translation>Save history</translation>
    </message>
    <message>
        <source> bereit</source>
        <translation> ready</translation>
    </message>
    <message>
        <source>Ein Countdown läuft.</source>
        <translation>A countdown is running.</translation>
    </message>
    <message>
        <source>Eine Entladung läuft.</source>
        <translation>A discharge is running.</translation>
    </message>
    <message>
        <source>Wollen Sie den Zellwart trotzdem beenden?</source>
        <translation>Do you want to quit Zellwart anyway?</translation>
    </message>
    <message>
        <source>Zellwart beenden</source>
        <translation>Quit Zellwart</translation>
    </message>
    <message>
        <source>Wollen Sie trotzdem fortfahren?</source>
        <translation>Do you want to go on anyway?</translation>
    </message>
    <message>
        <source>Countdown-Modus</source>
        <translation>Countdown mode</translation>
    </message>
    <message>
        <source>Entladungs-Modus</source>
        <translation>Discharge mode</translation>
    </message>
    <message>
        <source>Es wurde kein freier Systemtimer gefunden.</source>
        <translation>No free system timer was found.</translation>
    </message>
    <message>
        <source>Der Countdown kann daher nicht gestartet werden.</source>
        <translation>The countdown therefore cannot be started.</translation>
    </message>
    <message>
        <source>Die Entladung kann daher nicht gestartet werden.</source>
        <translation>The discharge therefore cannot be started.</translation>
    </message>
    <message>
        <source>Countdown starten</source>
        <translation>Start countdown</translation>
    </message>
    <message>
        <source>Entladung starten</source>
        <translation>Start discharge</translation>
    </message>
    <message>
        <source>Wollen Sie den Countdown wirklich abbrechen?</source>
        <translation>Do you really want to cancel the countdown?</translation>
    </message>
    <message>
        <source>Wollen Sie die Entladung wirklich abbrechen?</source>
        <translation>Do you really want to cancel the discharge?</translation>
    </message>
    <message>
        <source>Countdown stoppen</source>
        <translation>Stop countdown</translation>
    </message>
    <message>
        <source>Entladung stoppen</source>
        <translation>Stop discharge</translation>
    </message>
    <message>
        <source>Hauptfenster zeigen</source>
        <translation>Show main window</translation>
    </message>
    <message>
        <source>Hauptfenster verbergen</source>
        <translation>Hide main window</translation>
    </message>
    <message>
        <source>Countdown läuft, noch %1</source>
        <translation>Countdown running, %1 left</translation>
    </message>
    <message>
        <source>Entladung läuft seit %1</source>
        <translation>Discharge running for %1</translation>
    </message>
    <message>
        <source>Zellwart zeigen</source>
        <translation>Show Zellwart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>bisherige Countdowns</source>
        <translation>countdowns so far</translation>
    </message>
    <message>
        <source>bisherige Entladungen</source>
        <translation>discharges so far</translation>
    </message>
    <message>
        <source>Statistik der Countdowns</source>
        <translation>Statistics of the countdowns</translation>
    </message>
    <message>
        <source>Statistik der Entladungen</source>
        <translation>Statistics of the discharges</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>CSV für deutsche Tabellenkalkulation (Semikolon, Dezimalkomma)</source>
        <translation>CSV for German spreadsheets (semicolon, decimal comma)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Entleerungen exportieren</source>
        <translation>Export runs</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Prüfen Sie, ob der Datenträger voll oder der Ordner schreibgeschützt ist.</source>
        <translation>Check whether the disk is full or the folder is write-protected.</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde ohne Verlauf geschrieben: der Verlauf %2zellwart.db konnte nicht gelesen werden (%3).</source>
        <translation>The file %1 was written without the history: the history %2zellwart.db could not be read (%3).</translation>
    </message>
    <message>
        <source>Der Countdown ist abgelaufen.</source>
        <translation>The countdown has run out.</translation>
    </message>
    <message>
        <source>Noch 1 Minute bis zum Ende des Countdowns.</source>
        <translation>1 minute left until the end of the countdown.</translation>
    </message>
    <message>
        <source>Noch %1 Minuten bis zum Ende des Countdowns.</source>
        <translation>%1 minutes left until the end of the countdown.</translation>
    </message>
    <message>
        <source>Letzte Minuten</source>
        <translation>Last minutes</translation>
    </message>
    <message>
        <source>Lauf beendet</source>
        <translation>Run ended</translation>
    </message>
    <message>
        <source>Die Logdatei %1 kann nicht geschrieben werden; der Lauf endet.</source>
        <translation>The log file %1 cannot be written; the run ends.</translation>
    </message>
    <message>
        <source>Akku fast leer</source>
        <translation>Battery almost empty</translation>
    </message>
    <message>
        <source>Akku schwach</source>
        <translation>Battery low</translation>
    </message>
    <message>
        <source>Der Akku ist gleich leer.</source>
        <translation>The battery is about to run empty.</translation>
    </message>
    <message>
        <source>Schließen Sie das Netzteil an.</source>
        <translation>Plug in the power supply.</translation>
    </message>
    <message>
        <source>Der Akku wird schwach.</source>
        <translation>The battery is getting low.</translation>
    </message>
    <message>
        <source>Der Akku ist gleich leer; der Lauf endet nach %1 Minute.</source>
        <translation>The battery is about to run empty; the run ends after %1 minute.</translation>
    </message>
    <message>
        <source>Der Akku ist gleich leer; der Lauf endet nach %1 Minuten.</source>
        <translation>The battery is about to run empty; the run ends after %1 minutes.</translation>
    </message>
    <message>
        <source>Der Ordner für die Logdateien kann nicht angelegt werden:</source>
        <translation>The folder for the log files cannot be made:</translation>
    </message>
    <message>
        <source>Zellwart wird beendet.</source>
        <translation>Zellwart ends.</translation>
    </message>
    <message>
        <source>Der Verlauf der Entleerungen kann nicht gespeichert werden.</source>
        <translation>The history of the runs cannot be saved.</translation>
    </message>
    <message>
        <source>Prüfen Sie, ob die Datei %1 gesperrt, beschädigt oder schreibgeschützt ist.</source>
        <translation>Check whether the file %1 is locked, damaged or write-protected.</translation>
    </message>
    <message>
        <source>Die Logdateien und die laufende Entleerung sind davon nicht betroffen.</source>
        <translation>The log files and the current run are not affected.</translation>
    </message>
    <message>
        <source>Die Kennzahlen können nicht in die Datei</source>
        <translation>The figures cannot be written to the file</translation>
    </message>
    <message>
        <source>geschrieben werden. Zellwart versucht es alle zehn Minuten wieder.</source>
        <translation>Zellwart tries again every ten minutes.</translation>
    </message>
    <message>
        <source>Kennzahlen schreiben</source>
        <translation>Write figures</translation>
    </message>
    <message>
        <source>Der Desktop hat keinen Infobereich.</source>
        <translation>The desktop has no system tray.</translation>
    </message>
    <message>
        <source>Der Eintrag für den Start beim Anmelden kann nicht %1 werden:</source>
        <translation>The entry for the start at login cannot be %1:</translation>
    </message>
    <message>
        <source>angelegt</source>
        <translation>made</translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Netz</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>low</translation>
    </message>
    <message>
        <source>voll in %1</source>
        <translation>full in %1</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>estimating</translation>
    </message>
    <message>
        <source>Restzeit %1</source>
        <translation>time left %1</translation>
    </message>
    <message>
        <source>Restzeit wird ermittelt</source>
        <translation>estimating time left</translation>
    </message>
    <message>
        <source>Restzeit unbekannt</source>
        <translation>time left unknown</translation>
    </message>
    <message>
        <source>Kein Akku gefunden</source>
        <translation>No battery found</translation>
    </message>
    <message>
        <source>am Netz</source>
        <translation>on mains</translation>
    </message>
    <message>
        <source>vom Akku</source>
        <translation>on battery</translation>
    </message>
    <message>
        <source>lädt</source>
        <translation>charging</translation>
    </message>
    <message>
        <source>entlädt</source>
        <translation>discharging</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>full</translation>
    </message>
    <message>
        <source>lädt nicht</source>
        <translation>not charging</translation>
    </message>
    <message>
        <source>Kapazität %1 von %2 Wh (%3)</source>
        <translation>capacity %1 of %2 Wh (%3)</translation>
    </message>
    <message>
        <source>Kapazität %1 Wh</source>
        <translation>capacity %1 Wh</translation>
    </message>
    <message>
        <source>%1 Ladezyklen</source>
        <translation>%1 charge cycles</translation>
    </message>
    <message>
        <source>Verschleiß unbekannt</source>
        <translation>wear unknown</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Verschieben</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Größe ändern</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>Mi&amp;nimieren</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>Ma&amp;ximieren</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>&amp;Schließen	Alt+F4</source>
        <translation>&amp;Close	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Wechseln zu...	Strg+Esc</source>
        <translation>S&amp;witch to...	Ctrl+Esc</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zum Inhalt</source>
        <translation>To the contents</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 wurde nicht gefunden.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>Gesucht wurde im aktuellen Ordner, im Datenordner des Programms und im Ordner des Programms selbst.</source>
        <translation>It was looked for in the current folder, in the program's data folder and in the program's own folder.</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 enthält keine Themen.</source>
        <translation>The help file %1 holds no topics.</translation>
    </message>
    <message>
        <source>Zum Thema Nummer %1 enthält die Hilfedatei %2 keinen Eintrag.</source>
        <translation>The help file %2 has no entry for topic number %1.</translation>
    </message>
    <message>
        <source>Das Thema „%1“ gibt es in dieser Hilfedatei nicht.</source>
        <translation>This help file has no topic “%1”.</translation>
    </message>
    <message>
        <source>Zellwart-Hilfe</source>
        <translation>Zellwart Help</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon.</source>
        <translation>The file “%1” exists already.</translation>
    </message>
    <message>
        <source>Wollen Sie sie ersetzen?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die laufende Entleerung wird vor dem Ruhezustand aufgezeichnet.</source>
        <translation>The current run is recorded before the machine sleeps.</translation>
    </message>
    <message>
        <source>Aufruf: zellwart [OPTION]…</source>
        <translation>Usage: zellwart [OPTION]…</translation>
    </message>
    <message>
        <source>Zellwart hilft, den Akku eines Laptops zu pflegen. Ohne Optionen führt er seine</source>
        <translation>Zellwart helps to look after a laptop's battery. Without options it keeps its</translation>
    </message>
    <message>
        <source>Logdateien im Ordner, in dem er gestartet wird.</source>
        <translation>log files in the folder it is started in.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>      %1</source>
        <translation>      %1</translation>
    </message>
    <message>
        <source>  %1 DATEI</source>
        <translation>  %1 FILE</translation>
    </message>
    <message>
        <source>  %1 MODUS</source>
        <translation>  %1 MODE</translation>
    </message>
    <message>
        <source>  %1 FORM</source>
        <translation>  %1 FORM</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>MODUS</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>mit --export-csv: „de“ schreibt Semikolons und Dezimalkommas für eine deutsche Tabellenkalkulation</source>
        <translation>with --export-csv: “de” writes semicolons and decimal commas for a German spreadsheet</translation>
    </message>
    <message>
        <source>führt die Logdateien in $XDG_DATA_HOME/zellwart statt im aktuellen Ordner</source>
        <translation>keeps the log files in $XDG_DATA_HOME/zellwart instead of the current folder</translation>
    </message>
    <message>
        <source>schreibt die Entleerungen als CSV-Datei und endet (braucht keinen Bildschirm)</source>
        <translation>writes the runs as a CSV file and ends (needs no display)</translation>
    </message>
    <message>
        <source>schreibt die Kennzahlen für Prometheus (OpenMetrics) in die Datei und endet (braucht keinen Bildschirm)</source>
        <translation>writes the figures for Prometheus (OpenMetrics) to the file and ends (needs no display)</translation>
    </message>
    <message>
        <source>zeigt diese Hilfe und endet</source>
        <translation>shows this help and ends</translation>
    </message>
    <message>
        <source>mit --export-csv: nur die Entleerungen dieses Modus, countdown oder discharge</source>
        <translation>with --export-csv: only the runs of this mode, countdown or discharge</translation>
    </message>
    <message>
        <source>startet ohne Hauptfenster: im Infobereich der Kontrollleiste, wo es einen gibt, sonst minimiert</source>
        <translation>starts without a main window: in the panel's system tray where there is one, else minimised</translation>
    </message>
    <message>
        <source>zeigt die Version und endet</source>
        <translation>shows the version and ends</translation>
    </message>
    <message>
        <source>Rückgabewerte: 0 erledigt, 1 Fehler (Datei nicht geschrieben, Ordner fehlt),</source>
        <translation>Exit codes: 0 done, 1 failure (file not written, folder missing),</translation>
    </message>
    <message>
        <source>2 falsche Optionen, 3 Export ohne Verlauf geschrieben (Verlauf nicht lesbar).</source>
        <translation>2 wrong options, 3 export written without the history (history not readable).</translation>
    </message>
    <message>
        <source>zellwart: %1</source>
        <translation>zellwart: %1</translation>
    </message>
    <message>
        <source>„zellwart --help“ zeigt die Optionen.</source>
        <translation>“zellwart --help” shows the options.</translation>
    </message>
    <message>
        <source>„--csv-style“ kennt nur de, nicht „%1“</source>
        <translation>“--csv-style” knows only de, not “%1”</translation>
    </message>
    <message>
        <source>der Option „--export-csv“ fehlt der Name der Datei</source>
        <translation>the option “--export-csv” lacks the name of the file</translation>
    </message>
    <message>
        <source>der Option „--export-metrics“ fehlt der Name der Datei</source>
        <translation>the option “--export-metrics” lacks the name of the file</translation>
    </message>
    <message>
        <source>„--mode“ kennt nur countdown und discharge, nicht „%1“</source>
        <translation>“--mode” knows only countdown and discharge, not “%1”</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>die Option „%1“ nimmt kein Argument</source>
        <translation>the option “%1” takes no argument</translation>
    </message>
    <message>
        <source>der Option „%1“ fehlt %2</source>
        <translation>the option “%1” lacks %2</translation>
    </message>
    <message>
        <source>„--mode“ gilt nur zusammen mit „--export-csv“</source>
        <translation>“--mode” only goes with “--export-csv”</translation>
    </message>
    <message>
        <source>„--csv-style“ gilt nur zusammen mit „--export-csv“</source>
        <translation>“--csv-style” only goes with “--export-csv”</translation>
    </message>
    <message>
        <source>die Datei %1 konnte nicht geschrieben werden</source>
        <translation>the file %1 could not be written</translation>
    </message>
    <message>
        <source>der Ordner der Logdateien %1 fehlt oder ist kein Ordner; nichts exportiert</source>
        <translation>the folder of the log files %1 is missing or not a folder; nothing exported</translation>
    </message>
    <message>
        <source>keine Logdateien in %1 gefunden</source>
        <translation>no log files found in %1</translation>
    </message>
    <message>
        <source>der Verlauf %1 konnte nicht gelesen werden (%2); die Datei %3 wurde ohne Verlauf geschrieben</source>
        <translation>the history %1 could not be read (%2); the file %3 was written without the history</translation>
    </message>
    <message>
        <source>zeigt Ladung und Leistung des Akkus über Tage</source>
        <translation>shows the battery's charge and power over days</translation>
    </message>
    <message>
        <source>Akku&amp;verlauf</source>
        <translation>Battery &amp;history</translation>
    </message>
    <message>
        <source>Akkuverlauf</source>
        <translation>Battery history</translation>
    </message>
    <message>
        <source>24 Stunden</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 Tage</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>Aus dieser Zeit gibt es keine Werte.</source>
        <translation>There are no figures from this time.</translation>
    </message>
    <message>
        <source>speichert einen Bericht über den Akku und zeigt ihn im Browser</source>
        <translation>saves a report on the battery and shows it in the browser</translation>
    </message>
    <message>
        <source>&amp;Bericht...</source>
        <translation>&amp;Report...</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>HTML-Dateien (*.html)</source>
        <translation>HTML files (*.html)</translation>
    </message>
    <message>
        <source>Der Bericht steht in %1.</source>
        <translation>The report is in %1.</translation>
    </message>
    <message>
        <source>Der Desktop hat kein Programm, das ihn öffnen kann.</source>
        <translation>The desktop has no program that can open it.</translation>
    </message>
    <message>
        <source>schreibt den Akkubericht (eine HTML-Datei) und endet (braucht keinen Bildschirm)</source>
        <translation>writes the battery report (an HTML file) and ends (needs no display)</translation>
    </message>
    <message>
        <source>der Option „--report“ fehlt der Name der Datei</source>
        <translation>the option “--report” lacks the name of the file</translation>
    </message>
    <message>
        <source>Kapazität gemessen:</source>
        <translation>Capacity measured:</translation>
    </message>
    <message>
        <source>der Akku meldet:</source>
        <translation>the battery reports:</translation>
    </message>
    <message>
        <source>Der Akku selbst</source>
        <translation>The battery itself</translation>
    </message>
    <message>
        <source>Ladegrenze...</source>
        <translation>Charge limit...</translation>
    </message>
    <message>
        <source>Kapazität messen...</source>
        <translation>Measure capacity...</translation>
    </message>
    <message>
        <source>Ladegrenze</source>
        <translation>Charge limit</translation>
    </message>
    <message>
        <source>Ladegrenze einschalten</source>
        <translation>switch the charge limit on</translation>
    </message>
    <message>
        <source>Laden ab</source>
        <translation>charge from</translation>
    </message>
    <message>
        <source>Laden bis</source>
        <translation>charge up to</translation>
    </message>
    <message>
        <source>nach Start und Aufwachen wieder setzen</source>
        <translation>set again after start and wake</translation>
    </message>
    <message>
        <source>&amp;einmal voll laden</source>
        <translation>charge &amp;full once</translation>
    </message>
    <message>
        <source>Kein gültiger Akkuname.</source>
        <translation>Not a valid battery name.</translation>
    </message>
    <message>
        <source>Die Ladegrenze muss aus ganzen Zahlen von 0 bis 100 % bestehen.</source>
        <translation>The charge limit must be whole numbers from 0 to 100 %.</translation>
    </message>
    <message>
        <source>Der Beginn des Ladens muss unter seinem Ende liegen.</source>
        <translation>The start of charging must lie below its end.</translation>
    </message>
    <message>
        <source>Der Ordner der Stromversorgung fehlt.</source>
        <translation>The folder of the power supplies is missing.</translation>
    </message>
    <message>
        <source>Es gibt keinen Akku %1.</source>
        <translation>There is no battery %1.</translation>
    </message>
    <message>
        <source>%1 ist kein Akku.</source>
        <translation>%1 is not a battery.</translation>
    </message>
    <message>
        <source>Der Akku %1 lässt keine Ladegrenze einstellen.</source>
        <translation>The battery %1 allows no charge limit.</translation>
    </message>
    <message>
        <source>Der Akku %1 kennt nur das Ende des Ladens; sein Beginn muss 0 % sein.</source>
        <translation>The battery %1 knows only the end of charging; its start must be 0 %.</translation>
    </message>
    <message>
        <source>Der Treiber nimmt %1 % als %2 des Ladens nicht an.</source>
        <translation>The driver does not take %1 % as the %2 of charging.</translation>
    </message>
    <message>
        <source>Das %1 des Ladens ließ sich nicht schreiben.</source>
        <translation>The %1 of charging could not be written.</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>end</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Der Akku hält jetzt %1 bis %2 %.</source>
        <translation>The battery now holds %1 to %2 %.</translation>
    </message>
    <message>
        <source>Das Setzen der Ladegrenze wurde nicht erlaubt.</source>
        <translation>Setting the charge limit was not allowed.</translation>
    </message>
    <message>
        <source>UPower hat die Ladegrenze nicht gesetzt: %1</source>
        <translation>UPower did not set the charge limit: %1</translation>
    </message>
    <message>
        <source>pkexec fehlt: die Ladegrenze kann nicht gesetzt werden.</source>
        <translation>pkexec is missing: the charge limit cannot be set.</translation>
    </message>
    <message>
        <source>Die Ladegrenze ließ sich nicht setzen (Fehler %1).</source>
        <translation>The charge limit could not be set (error %1).</translation>
    </message>
    <message>
        <source>Dieser Akku lässt keine Ladegrenze einstellen.</source>
        <translation>This battery allows no charge limit.</translation>
    </message>
    <message>
        <source>Akku ohne Angaben</source>
        <translation>battery without details</translation>
    </message>
    <message>
        <source>nicht einstellbar</source>
        <translation>not adjustable</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ladegrenze: %1</source>
        <translation>charge limit: %1</translation>
    </message>
    <message>
        <source>Laden Sie den Akku voll, ziehen Sie den Netzstecker und starten Sie eine Entladung mit gleichmäßiger Last (%1 W). Läuft sie ab 95 % oder mehr bis zur Abschaltung, misst Zellwart die Energie, die der Akku wirklich hält.</source>
        <translation>Charge the battery full, pull the mains plug and start a discharge with a steady load (%1 W). If it runs from 95 % or more until the computer switches off, Zellwart measures the energy the battery really holds.</translation>
    </message>
    <message>
        <source>Das dauert nach der Schätzung etwa %1.</source>
        <translation>By the estimate this takes about %1.</translation>
    </message>
    <message>
        <source>Soll die Messung von selbst beginnen, sobald der Netzstecker bei vollem Akku gezogen wird?</source>
        <translation>Should the measurement begin by itself as soon as the mains plug is pulled with a full battery?</translation>
    </message>
    <message>
        <source>Kapazität messen</source>
        <translation>Measure capacity</translation>
    </message>
    <message>
        <source>Gesetzt.</source>
        <translation>Set.</translation>
    </message>
    <message>
        <source>Der Akku lädt einmal voll; danach gilt die Ladegrenze wieder.</source>
        <translation>The battery charges full once; after that the charge limit holds again.</translation>
    </message>
    <message>
        <source>Alle Akkus</source>
        <translation>All batteries</translation>
    </message>
    <message>
        <source>gemessen %1 · der Akku meldet %2</source>
        <translation>measured %1 · the battery reports %2</translation>
    </message>
    <message>
        <source>gehalten</source>
        <translation>held</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Der Zellwart kann diesen Ordner nicht für sich sperren:</source>
        <translation>Zellwart cannot lock this folder for itself:</translation>
    </message>
    <message>
        <source>Ohne Sperre könnte ein zweiter Zellwart dessen Logdateien überschreiben. Starten Sie ihn in einem anderen Ordner.</source>
        <translation>Without a lock a second Zellwart could overwrite its log files. Start it in another folder.</translation>
    </message>
    <message>
        <source>Die Sicherung %1 konnte nicht angelegt werden. Die Logdatei wird weiter geschrieben, ihre Sicherung aber ist älter.</source>
        <translation>The backup %1 could not be made. The log file is still written, but its backup is older.</translation>
    </message>
    <message>
        <source>Sicherung anlegen</source>
        <translation>Make Backup</translation>
    </message>
    <message>
        <source>Leistung unbekannt, Last ruht</source>
        <translation>power unknown, load resting</translation>
    </message>
</context>
</TS>
