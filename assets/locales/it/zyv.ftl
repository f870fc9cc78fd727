### Traduzione italiana di zyv (it). Rispecchia la sorgente en-CA chiave per
### chiave e nello stesso ordine; le variabili restano invariate.
###
### Glossario (una sola parola per concetto, ovunque la stessa):
###   track = brano (pl. brani) · album = album · artist = artista (pl. artisti)
###   queue = coda · playlist = playlist · panel = pannello
###   workspace = area di lavoro · layout = layout · shader = shader · preset = preset
###   scrobble = scrobbling, fare lo scrobbling · pass = passata · library = libreria
###   folder = cartella · tag = tag · cover = copertina · bookmark = segnalibro
###   signal = segnale · route = collegamento · slot = slot · listen = ascolto
###   backdrop = sfondo · overlay = overlay · seek bar = barra di avanzamento
###   knob = manopola · chip = chip · settings = impostazioni
###   reading (nome romanizzato) = lettura latina · si dà del tu. Formati, protocolli e
###   servizi (FLAC, ReplayGain, MPRIS, Last.fm, Subsonic, Milkdrop, WGSL) restano invariati.

## about- (Informazioni)

about-check-failed = Impossibile raggiungere GitHub
about-check-for-updates = Cerca aggiornamenti
about-checking = Verifica in corso…
about-download = Scarica
about-downloading = Download in corso… { $percent }%
about-get-it = Ottienilo
about-license-lead = Licenza:
about-notice-lead = Avvisi di terze parti:
about-release-notes = Note di rilascio
about-restart-now = Riavvia ora
about-up-to-date = Hai l'ultima versione
about-update-failed = L'aggiornamento non è riuscito: { $error }
about-version = Versione { $version }
about-version-available = È disponibile la versione { $version }
about-version-ready = La versione { $version } è pronta
about-window-title = zyv - Informazioni
about-copyright = Copyright

## ago- (tempo trascorso)

ago-just-now = proprio ora
ago-minutes = { $count } min fa
ago-hours = { $count } h fa
ago-days = { $count } g fa
ago-weeks = { $count } sett. fa
ago-years =
    { $count ->
        [one] { $count } anno fa
        [many] { $count } anni fa
       *[other] { $count } anni fa
    }

## align- (allineamento)

align-row = Allineamento
    .description = Dove va il contenuto quando il pannello ha spazio in più

## arrange- (disposizione dei chip)

arrange-shown = Visibili
    .description = I chip piazzati, nell'ordine in cui appaiono
arrange-hidden = Nascosti
    .description = I chip non piazzati; trascinane uno in alto per mostrarlo
arrange-add-row = Aggiungi riga

## art- (carosello di album)

art-always = Tieni le copertine arretrate anche quando non suona nulla; solo la copertina sotto il puntatore appare intera
art-convert = Converti…
    .description = Converti i brani scelti in un altro formato
art-covers-section = Copertine
art-desaturate = Porta in scala di grigi tutte le copertine tranne quella dell'album in riproduzione; passandoci sopra una copertina ritrova i colori
art-dim-while-playing = Attenua tutte le copertine tranne quella dell'album in riproduzione; passandoci sopra una copertina si riaccende
art-disc-style = Stile del disco
art-edit-tags = Modifica tag…
    .description = Apri l'editor dei tag sui brani scelti
art-fill-panel = Riempi il pannello
art-follow-description = Scorri fino all'album in riproduzione a ogni cambio di brano
art-glow = Bagliore
art-label-position = Posizione dell'etichetta
art-letter-rail = Barra alfabetica
art-layout-section = Layout
art-perspective = Prospettiva
art-recede = Arretramento
art-spacing = Spaziatura
art-stride = Passo
art-visible = Copertine visibili
art-tilt = Inclinazione
art-reflections = Riflessi
art-resume-description = Torna scorrendo all'album in riproduzione quando smetti di sfogliare
art-shadows = Ombre
art-smooth-description = Scivola fino all'album invece di saltare
art-title = Carosello di album
art-vertical-layout = Layout verticale
art-preset-gallery = Galleria
art-preset-spotlight = Riflettore
art-preset-browse = Sfoglia
art-preset-jukebox = Jukebox

## artist- (griglia di artisti)

artist-grid-clear-picked = Deseleziona gli artisti scelti
    .description = Deseleziona gli artisti scelti in questa griglia
artist-grid-desaturate = Desatura durante la riproduzione
    .description = Porta in scala di grigi tutte le tessere tranne quella dell'artista in riproduzione; al passaggio del puntatore la tessera riprende colore
artist-grid-dim-while-playing = Attenua durante la riproduzione
    .description = Attenua tutte le tessere tranne quella dell'artista in riproduzione; al passaggio del puntatore la tessera si riaccende
artist-grid-follow-description = Scorri fino all'artista in riproduzione a ogni cambio di brano
artist-grid-group-mode = Una tessera per
    .description = L'artista dell'album accreditato tiene gli ospiti di un disco insieme al gruppo che l'ha pubblicato; l'artista del brano dà a ogni collaborazione una tessera a sé
artist-grid-pick-filters = La scelta filtra la libreria
    .description = Un clic su un artista restringe a quell'artista ogni pannello che segue la ricerca condivisa; se disattivato il clic resta una semplice selezione
artist-grid-play-artists =
    { $count ->
        [one] Riproduci { $count } artista
        [many] Riproduci { $count } artisti
       *[other] Riproduci { $count } artisti
    }
artist-grid-portraits = Ritratti degli artisti
    .description = Mostra la foto di ogni artista, cercata una volta per nome e conservata su disco; se disattivato mostra la copertina del primo album
artist-grid-resume-description = Torna scorrendo all'artista in riproduzione quando smetti di sfogliare
artist-grid-section-grouping = Raggruppamento
    .description = Come gli artisti vengono raggruppati in tessere
artist-grid-show-names = Mostra i nomi
    .description = Scrivi l'artista sotto ogni tessera invece che solo al passaggio del puntatore
artist-grid-smooth-description = Scivola fino all'artista invece di saltare
artist-grid-tally =
    { $albums ->
        [one] { $albums } album, { $tracks } brani
        [many] { $albums } album, { $tracks } brani
       *[other] { $albums } album, { $tracks } brani
    }
artist-grid-track-artist = Artista del brano
    .description = Una tessera per ogni artista del brano
artist-grid-preset-spotlight = Riflettore
artist-grid-preset-compact = Compatto
artist-grid-preset-browse = Sfoglia
artist-grid-preset-shelf = Scaffale
artist-grid-preset-portraits = Ritratti

## autoeq- (AutoEq)

autoeq-window-title = AutoEq
autoeq-placeholder = Cerca cuffie o IEM (ad es. HD 600, AirPods, Zero)…
autoeq-search = Cerca in AutoEq
autoeq-searching = Ricerca in corso…
autoeq-loading = Caricamento del database AutoEq…
autoeq-none = Nessun profilo di cuffie corrisponde a “{ $text }”
autoeq-failed = Errore di AutoEq: { $reason }
autoeq-apply = Applica
autoeq-applied = Applicato
autoeq-import-file = Importa file di preset
autoeq-save = Salva
autoeq-saved = Salvato
    .description = Questo profilo è salvato su questo computer
autoeq-saved-info = Salvato come “{ $name }”
autoeq-save-failed = Impossibile scrivere il file di preset
autoeq-applied-info = Applicato: { $name } ({ $source })
autoeq-applied-info-preamp = Applicato: { $name } ({ $source }), preamplificazione { $db } dB
autoeq-imported-info = Importato: { $name }
autoeq-imported-info-preamp = Importato: { $name }, preamplificazione { $db } dB
autoeq-read-failed = Impossibile aprire il file: { $reason }
autoeq-parse-failed = Impossibile leggere il profilo: { $reason }
autoeq-import-untitled = Personalizzato

## bake- (incorporamento dei metadati)

bake-window-title = zyv - Incorpora i metadati salvati
bake-title = Incorpora i metadati salvati
bake-intro = Scrive i metadati salvati nei file stessi, così li legge anche un altro lettore. Non viene ricalcolato nulla.
bake-formats = Solo MP3 e FLAC; gli altri formati e i brani CUE vengono saltati
bake-source-lyrics = Testi
bake-source-gain = ReplayGain
bake-source-acoustic = Descrizioni acustiche
bake-detail-nothing = nulla di salvato da incorporare
bake-detail-only-skipped = nulla da scrivere, saltati: { $skipped }
bake-detail-writes =
    { $count ->
            [one] { $count } file da scrivere
            [many] { $count } file da scrivere
           *[other] { $count } file da scrivere
        }
bake-detail-writes-skipped =
    { $count ->
            [one] { $count } file da scrivere, saltati: { $skipped }
            [many] { $count } file da scrivere, saltati: { $skipped }
           *[other] { $count } file da scrivere, saltati: { $skipped }
        }
bake-error-read = Impossibile leggere la libreria: { $error }
bake-survey-counting = Esame della libreria…
bake-survey-progress = Lettura dei tag, { $done } di { $total }
bake-nothing-to-embed = Nulla da incorporare: i file hanno già tutto ciò che zyv ha salvato
bake-rewrites =
    { $count ->
        [one] { $count } file verrà riscritto
        [many] { $count } file verranno riscritti
       *[other] { $count } file verranno riscritti
    }
bake-hint-before = Premi
bake-hint-key = Invio
bake-hint-after = per incorporare
bake-embed = Incorpora
bake-cancel = Annulla
bake-summary-files = { $count } file
bake-summary-updated = aggiornati: { $files }
bake-summary-stopped = Interrotto dopo { $files } aggiornati
bake-summary-skipped = , saltati: { $count }
bake-summary-failed = , non riusciti: { $count }

## biography- (biografia)

biography-active-between = In attività { $from }–{ $to }
biography-active-since = In attività dal { $from }
biography-background = Sfondo
    .description = Il fanart dell'artista dietro il testo, attenuato e sfumato verso il basso
biography-background-opacity = Opacità dello sfondo
    .description = Quanto il fanart traspare dietro il testo
biography-cycle = Alterna le immagini di intestazione
    .description = Scorrere banner e fanart dell'artista nell'intestazione con una dissolvenza, e sfogliarli a mano con le frecce che compaiono al passaggio del puntatore
biography-cycle-interval = Intervallo di alternanza
    .description = Quanto resta ogni immagine d'intestazione prima che compaia la successiva
biography-fill-width = Riempi la larghezza
    .description = Lasciare che un'intestazione alta occupi tutta la larghezza invece di restare limitata e centrata
biography-flag = Bandiera del paese
    .description = Mostrare il paese con la sua bandiera invece che con il codice di due lettere
biography-from-lastfm = Da Last.fm
biography-header-banner = Striscia
    .description = L'ampia striscia con il logo che TheAudioDB conserva per l'artista, nell'intestazione
biography-header-blur = Adatta con sfondo sfocato
    .description = Senza proporzioni, adattare l'intera immagine nella fascia sopra una sua versione sfocata invece di ritagliarla
biography-header-fanart = Fanart
    .description = I fanart 16:9 dell'artista da TheAudioDB, nell'intestazione
biography-header-height = Altezza dell'intestazione
    .description = L'altezza della fascia d'intestazione in px, e il limite di una che mantiene le sue proporzioni
biography-header-image = Immagine di intestazione
    .description = L'ampio banner dell'artista in alto, o il ritratto quando non c'è un banner
biography-header-overlay = Titolo sull'intestazione
    .description = Porre nome, origine e anni sulla parte bassa dell'immagine d'intestazione invece che sotto
biography-keep-aspect = Mantieni le proporzioni
    .description = Mostrare l'intestazione nelle sue proporzioni invece di ritagliarla per riempire una fascia
biography-listeners-count =
    { $count ->
        [one] { $count } ascoltatore
        [many] { $count } ascoltatori
       *[other] { $count } ascoltatori
    }
biography-load-failed = Impossibile caricare { $name }: { $reason }
biography-looking-up = Ricerca di { $name }
biography-name-source = Nome da
    .description = Quale tag indica l'artista: l'artista del brano, o l'artista dell'album per una compilation o un disco pieno di ospiti
biography-no-artist-tag = Nessun tag artista
    .description = Mostrato quando il brano in riproduzione non ha un tag artista
biography-no-text = Ancora nessuna biografia
biography-not-found = Nulla trovato per { $name }
biography-plays-count =
    { $count ->
        [one] { $count } ascolto
        [many] { $count } ascolti
       *[other] { $count } ascolti
    }
biography-profile = Origine e anni
    .description = Il codice del paese e gli anni di attività, da TheAudioDB
biography-refresh = Aggiorna la biografia
biography-seconds = { $count } s
biography-similar-artists = Artisti simili
    .description = Artisti affini secondo gli ascolti, come chip: un clic porta la scheda su uno di loro, e una lente su quelli presenti nella libreria li sceglie nella ricerca
biography-similar-heading = Simili
biography-stats = Statistiche
    .description = Ascoltatori e riproduzioni su Last.fm, sotto il nome
biography-tags = Tag
    .description = I tag di genere come una fila di chip
biography-title = Biografia
biography-top-tracks = Brani più ascoltati
    .description = I brani più ascoltati su Last.fm: un clic riproduce quelli presenti nella libreria e il più li accoda
biography-top-tracks-count = Numero di brani
    .description = Quanti brani più ascoltati elencare
biography-top-tracks-heading = Brani più ascoltati
biography-preset-reader = Lettura
biography-preset-poster = Poster
biography-preset-discover = Scopri
biography-preset-compact = Compatto

## bookmark- (segnalibri)

bookmark-new-title = Nuovo segnalibro
bookmark-edit-title = Modifica segnalibro
bookmark-window-title = zyv - { $verb }
bookmark-name = Nome
bookmark-name-placeholder = Facoltativo; senza nome vale l'orario
bookmark-position = A { $time }
bookmark-color = Colore
    .description = Il colore del segno del segnalibro sulla barra di avanzamento
bookmark-color-accent = Accento del tema
bookmark-color-custom = Personalizzato…
bookmark-color-red = Rosso
bookmark-color-orange = Arancione
bookmark-color-yellow = Giallo
bookmark-color-green = Verde
bookmark-color-teal = Verde acqua
bookmark-color-blue = Blu
bookmark-color-purple = Viola
bookmark-color-pink = Rosa
bookmark-save = Salva
bookmark-hint-before = Premi
bookmark-hint-key = Invio
bookmark-hint-after = per salvare
bookmark-menu-play = Riproduci da qui
    .description = Riproduci il brano da questo segnalibro
bookmark-menu-rename = Rinomina…
bookmark-menu-color = Colore
bookmark-menu-move = Sposta alla testina
bookmark-menu-remove = Rimuovi
bookmark-menu-remove-many =
    { $count ->
        [one] Rimuovi { $count } segnalibro
        [many] Rimuovi { $count } segnalibri
       *[other] Rimuovi { $count } segnalibri
    }

## bookmarks- (elenco dei segnalibri)

bookmarks-title = Segnalibri
bookmarks-empty = Ancora nessun segnalibro. Premi M durante la riproduzione di un brano per aggiungerne uno, o Maiusc+M per dargli un nome.

## button- (pulsanti)

button-state-playback = Riproduzione
button-state-playback-playing = In riproduzione
button-state-playback-paused = In pausa
button-state-repeat = Ripeti
button-state-repeat-off = No
button-state-repeat-all = Coda
button-state-repeat-one = Brano
button-state-shuffle = Ordine casuale
button-state-shuffle-random = Casuale
button-state-shuffle-similar = Simile
button-state-shuffling = Casuale
button-state-shuffling-on = Attivo
button-state-shuffling-off = Disattivo
button-state-mute = Muto
button-state-mute-muted = Audio disattivato
button-state-mute-unmuted = Audio attivo
button-state-stop-after = Ferma dopo il brano
button-state-stop-after-armed = Armato
button-state-stop-after-off = Disattivo
button-state-ab-repeat = Ripetizione A-B
button-state-ab-repeat-off = Nessun segno
button-state-ab-repeat-a-set = A segnato
button-state-ab-repeat-looping = In ripetizione
button-state-continuation = Continua a suonare
button-state-continuation-off = Disattivo
button-state-continuation-continue = Lungo l'elenco
button-state-continuation-weighted = Mai ascoltati prima
button-state-stop = Stop
button-state-stop-active = Qualcosa è caricato
button-state-stop-idle = Niente caricato
button-state-crossfade = Dissolvenza incrociata
button-state-crossfade-off = Disattiva
button-state-crossfade-on = Attiva
button-state-crossfade-albums = Dissolvenza dentro gli album
button-state-crossfade-albums-off = Disattiva
button-state-crossfade-albums-on = Attiva
button-state-sleep = Timer di spegnimento
button-state-sleep-armed = Armato
button-state-sleep-off = Disattivo
button-state-eq = Equalizzatore
button-state-eq-on = Attivo
button-state-eq-off = Disattivo
button-state-exclusive-output = Uscita esclusiva
button-state-exclusive-output-on = Attiva
button-state-exclusive-output-off = Disattiva
button-state-replaygain = ReplayGain
button-state-replaygain-off = Disattivo
button-state-replaygain-track = Brano
button-state-replaygain-album = Album
button-state-theme = Tema
button-state-theme-dark = Scuro
button-state-theme-light = Chiaro
button-state-design-mode = Modalità progettazione
button-state-design-mode-on = Attiva
button-state-design-mode-off = Disattiva
button-state-resize-lock = Blocco dimensioni pannelli
button-state-resize-lock-locked = Bloccato
button-state-resize-lock-unlocked = Sbloccato
button-state-menubar = Barra dei menu
button-state-menubar-shown = Visibile
button-state-menubar-hidden = Nascosta
button-state-decorations = Decorazioni del sistema
button-state-decorations-on = Attive
button-state-decorations-off = Disattive
button-state-art-theming = Colori dal brano
button-state-art-theming-on = Attivi
button-state-art-theming-off = Disattivi
button-state-quit-to-tray = Resta nell'area di notifica
button-state-quit-to-tray-on = Attivo
button-state-quit-to-tray-off = Disattivo
button-state-seams = Giunture dei pannelli
button-state-seams-on = Attive
button-state-seams-off = Disattive
button-state-readings = Nomi in lettura latina
button-state-readings-on = Attivi
button-state-readings-off = Disattivi
button-state-scrobbling = Scrobbling
button-state-scrobbling-on = Attivo
button-state-scrobbling-off = Disattivo
button-state-discord = Presenza su Discord
button-state-discord-on = Attiva
button-state-discord-off = Disattiva
button-state-broadcast = Stream Icecast
button-state-broadcast-on = Attivo
button-state-broadcast-off = Disattivo
button-state-capture = Cattura dei brani
button-state-capture-on = Attiva
button-state-capture-off = Disattiva
button-state-favourite = Preferito
button-state-favourite-on = Preferito
button-state-favourite-half = Preferito da una parte sola
button-state-favourite-off = Non preferito
button-state-favourite-none = Nulla da segnare
button-state-mini = Layout mini
button-state-mini-mini = Mini
button-state-mini-primary = Principale
button-state-watch-folders = Sorveglia le cartelle
button-state-watch-folders-on = Attivo
button-state-watch-folders-off = Disattivo
button-state-post-shader = Shader di overlay
button-state-post-shader-on = Attivo
button-state-post-shader-off = Disattivo
button-state-backdrop-shader = Shader di sfondo
button-state-backdrop-shader-on = Attivo
button-state-backdrop-shader-off = Disattivo
button-state-backdrop-all-windows = Sfondo in tutte le finestre
button-state-backdrop-all-windows-on = Attivo
button-state-backdrop-all-windows-off = Disattivo
button-state-milkdrop-backdrop = Sfondo Milkdrop
button-state-milkdrop-backdrop-on = Attivo
button-state-milkdrop-backdrop-off = Disattivo
button-state-milkdrop-hard-cuts = Tagli netti Milkdrop
button-state-milkdrop-hard-cuts-on = Attivi
button-state-milkdrop-hard-cuts-off = Disattivi
button-state-milkdrop-lock = Blocco del preset Milkdrop
button-state-milkdrop-lock-locked = Bloccato
button-state-milkdrop-lock-unlocked = Sbloccato
button-editor-section-buttons = Pulsanti
button-editor-section-layout = Layout
    .description = I pulsanti della barra, in ordine. Ogni pulsante parte dal vassoio qui sotto, e trascinarlo di nuovo giù lo toglie dalla barra senza eliminarlo.
button-editor-add = Aggiungi pulsante
button-editor-empty = Ancora nessun pulsante. Aggiungine uno e scegli cosa fa.
button-editor-unnamed = Nessun comando
button-editor-action = Comando
    .description = Cosa fa un clic su questo pulsante.
button-editor-action-none = Scegli un comando
button-editor-action-search = Cerca comandi
button-editor-action-empty = Nessun risultato
button-editor-state = Segue
    .description = Lo stato del lettore che seguono icona, colore e suggerimento di questo pulsante.
button-editor-state-none = Niente
button-editor-case-always = Sempre
button-editor-preview = Anteprima
button-editor-icon = Icona
button-editor-icon-none = Nessuna
button-editor-icon-search = Cerca icone
button-editor-color = Colore
button-editor-tip = Suggerimento
button-editor-tip-placeholder = Cosa appare al passaggio del puntatore

## choice- (scelte)

choice-both = Entrambi
choice-dim = Attenua
choice-hide = Nascondi

## columns- (colonne)

columns-album-artist-sort = Artista album (ordinamento)
columns-album-sort = Album (ordinamento)
columns-artist-sort = Artista (ordinamento)
columns-bits = Bit
columns-bpm = BPM
columns-codec = Codec
columns-cover = Copertina
columns-fav = Pref.
columns-gain = Guadagno
columns-kbps = kbps
columns-khz = kHz
columns-name = Nome
columns-number = Numero
columns-scanned = Analizzato
columns-similar = Simile
columns-source = Fonte
columns-title-sort = Titolo (ordinamento)

## composite- (pannello composto)

composite-add-panel = Aggiungi pannello
composite-host-settings = Impostazioni di { $host }
composite-move-left = Sposta a sinistra
composite-move-right = Sposta a destra
composite-remove = Rimuovi
composite-replace = Sostituisci

## console- (console)

console-clear = Svuota
console-copy = Copia
console-empty-filtered = Niente a questi livelli
console-empty-none = Ancora nulla nel registro
console-filter-error = Errore
console-filter-info = Info
console-filter-warn = Avviso
console-follow = Segui
console-line-count =
    { $count ->
        [one] { $count } riga
        [many] { $count } righe
       *[other] { $count } righe
    }
console-open-button = Apri la console
console-reveal = Mostra nella cartella
console-window-title = zyv - Console

## content- (contenuto)

content-filter = Filtro
content-no-track = Nessun brano
content-total-genres = Generi
content-total-time = Durata totale

## convert- (conversione)

convert-arg-names-file = “{ $token }” indica un file; la destinazione deriva dalla cartella e dallo schema
convert-section-output = Uscita
convert-section-preview = Anteprima
convert-arg-not-flag-or-value = “{ $token }” non è né un'opzione né il valore di un'opzione
convert-check-wrote-nothing = ffmpeg è terminato senza errori ma non ha scritto nulla
convert-custom-ext-empty = L'estensione sceglie il contenitore, quindi ne serve una
convert-custom-ext-invalid = “{ $ext }” non è il nome di un contenitore; lettere e cifre, senza punto
convert-dialog-browse = Sfoglia…
convert-dialog-check-passed = ffmpeg ha codificato un istante di silenzio con queste impostazioni, quindi funzionano
convert-dialog-check-waiting = Verificato con ffmpeg appena smetti di scrivere
convert-dialog-checking = Verifica con ffmpeg…
convert-dialog-choose-folder = Scegli la cartella di destinazione
convert-dialog-convert-button = Converti
convert-dialog-custom-label = Personalizzato
convert-dialog-custom-menu-item = Personalizzato…
convert-dialog-custom-note = Gli argomenti si separano agli spazi, quindi senza virgolette; l'immagine incorporata non viene copiata per i formati personalizzati
convert-dialog-format-not-ready = Il formato inserito non ha ancora superato la verifica di ffmpeg
convert-dialog-label-extension = estensione
convert-dialog-label-format = formato
convert-dialog-label-into = in
convert-dialog-label-named = con nome
convert-dialog-mirror = Riproduci le cartelle della libreria
convert-dialog-nothing-to-convert = Nulla da convertire: ogni riga viene saltata
convert-dialog-pattern-help = / crea una cartella, il formato stabilisce l'estensione
convert-dialog-pick-folder = Scegli la cartella di destinazione
convert-dialog-span-note = { $count } estratti da un'immagine cue e taggati dalla libreria
convert-dialog-will-convert = { $count } su { $total } verranno convertiti
convert-dialog-window-title = zyv - Converti
convert-ffmpeg-silent-failure = ffmpeg non è riuscito senza dire perché
convert-flag-attach = -attach legge un file a parte, cosa che qui non è permessa
convert-flag-f = L'estensione sceglie il contenitore, quindi -f non spetta a te
convert-flag-i = L'ingresso è il brano che hai scelto, quindi -i non spetta a te
convert-flag-n = -n è già presente a ogni esecuzione
convert-flag-y = Qui non si sovrascrive nulla, quindi -y non è disponibile; una destinazione già esistente viene saltata
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbps
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbps
convert-preset-wav = WAV
convert-skip-duplicate = due brani danno questo nome
convert-skip-exists = già presente
convert-summary-failed = , non riusciti: { $count }
convert-summary-files = { $count } file
convert-summary-line = { $files } in { $dest }
convert-summary-skipped = , saltati: { $count }
convert-summary-stopped = Interrotto dopo { $files } in { $dest }
convert-version-answered = { $binary } è partito senza indicare la versione

## cover- (copertine)

cover-art-back = Retro
    .description = Mostra il retro della copertina
cover-art-disc = Disco
    .description = Mostra l'immagine del disco
cover-art-front = Fronte
    .description = Mostra il fronte della copertina
cover-artwork = Immagine
    .description = Quale immagine mostrare; se il file non ce l'ha, si usa il fronte
cover-disc-style = Stile del disco
    .description = Presenta l'immagine come un CD o come l'etichetta di un vinile
cover-disc-off = Disattivo
cover-disc-cd = CD
    .description = Presenta l'immagine come un CD
cover-disc-vinyl = Vinile
    .description = Presenta l'immagine come l'etichetta di un vinile
cover-editor-choose-image = Scegli immagine
cover-editor-left-out = Esclusi, perché nel loro formato non si possono ancora scrivere immagini: { $names }
cover-editor-left-out-more = { $names } e altri { $count }
    .description = Scegli un file immagine per la copertina
cover-editor-multiple = Più valori
cover-editor-none = Nessuna
cover-editor-not-an-image = Questo file non è un'immagine che zyv può incorporare
cover-editor-not-decoded = Impossibile decodificare questa immagine
cover-editor-reading = Lettura dell'immagine attuale…
cover-editor-remove = Rimuovi
cover-editor-replace = Sostituisci
cover-editor-revert = Ripristina
cover-editor-save-errors = { $count } file non riusciti; { $error }
cover-editor-saving-progress = Salvataggio { $done }/{ $total }…
cover-editor-search-online = Cerca online
cover-editor-slot-artist = Artist
cover-editor-section = Copertina
cover-editor-slot-back = Retro della copertina
cover-editor-slot-front = Fronte della copertina
cover-editor-slot-media = Supporto
cover-editor-will-remove = Verrà rimossa
cover-editor-window-title = zyv - Editor della copertina
cover-matcher-blocked-fetching = Recupero dell'immagine completa…
cover-matcher-blocked-no-cover = Nessuna copertina da impostare
cover-matcher-blocked-pick = Scegli una copertina per impostarla
cover-matcher-cover-count =
    { $count ->
        [one] { $count } copertina
        [many] { $count } copertine
       *[other] { $count } copertine
    }
cover-matcher-editor-closed = L'editor della copertina è stato chiuso
cover-matcher-no-covers = Nessuna copertina trovata
cover-matcher-search-failed = Ricerca non riuscita: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Imposta copertina
cover-matcher-setting = Impostazione…
cover-matcher-tile-info = { $provider }  { $width } px
cover-matcher-unsupported-format = Formato d'immagine non supportato
cover-matcher-window-title = zyv - Ricerca copertine
cover-spin = Rotazione
    .description = Far girare il disco mentre suona un brano; vale per l'immagine del disco o per uno stile disco
cover-spin-disc = Fai girare il disco
cover-spin-ramp = Avvio della rotazione
    .description = Quanto impiega il disco a raggiungere la velocità massima e a fermarsi di nuovo
cover-spin-speed = Velocità di rotazione
    .description = Velocità massima, in giri al minuto
cover-stretch = Estendi
    .description = Riempire il pannello ignorando le proporzioni dell'immagine
cover-stretch-to-fill = Estendi per riempire
cover-title = Copertina
cover-preset-turntable = Giradischi
cover-preset-cd-player = Lettore CD
cover-preset-disc-scan = Vista del disco
cover-preset-preview = Anteprima

## cue- (segnaposti)

cue-menu-insert = Inserisci segnaposto qui
cue-menu-bookmark = Aggiungi segnalibro qui
cue-menu-remove = Rimuovi segnaposto

## directory- (elenco delle stazioni)

directory-window-title = Elenco delle stazioni
directory-placeholder = Trova stazioni su radio-browser.info
directory-search = Cerca nell'elenco
directory-add = Aggiungi
directory-add-play = Aggiungi e riproduci
directory-added = Tra le tue stazioni
directory-searching = Ricerca su radio-browser.info…
directory-none = Nulla nel servizio di elenco corrisponde a “{ $text }”
directory-failed = Il servizio di elenco non ha risposto: { $reason }
directory-bitrate = { $kbps } kbps

## dock- (dock)

dock-empty-tab = Scheda vuota
dock-unnamed = Senza titolo
dock-tiles = Vista a tessere
dock-zoom-in = Ingrandisci
dock-zoom-out = Riduci
dock-collapse = Comprimi
dock-expand = Espandi

## drawer- (cassetto)

drawer-add-tooltip = Aggiungi pannello cassetto
drawer-answers = Risponde a
    .description = Quali scelte aprono il cassetto: solo quelle del suo pannello principale, o quelle di qualunque pannello esterno
drawer-dim = Attenua
    .description = Quanto si scurisce il pannello principale dietro il cassetto aperto
drawer-edge = Bordo
    .description = Il bordo a cui il cassetto si appoggia e da cui scivola fuori
drawer-edge-bottom = In basso
drawer-edge-top = In alto
drawer-handle = Maniglia
    .description = Mostra la maniglia sul bordo del pannello. Se nascosta, del cassetto non si vede nulla finché non si sceglie qualcosa; poi la maniglia resta finché dura la selezione, così un cassetto richiuso si può estrarre di nuovo
drawer-open-on = Apri con
    .description = Fermarsi sulla maniglia apre sempre il cassetto; la selezione aggiunge una scelta nel pannello principale
drawer-pin-open = Tieni aperto
drawer-reveal = Apertura
    .description = Quanta parte del pannello copre il cassetto aperto
drawer-scope-elsewhere = Altrove
drawer-scope-main = Pannello principale
drawer-title = Cassetto
drawer-trigger-hover = Passaggio del puntatore
drawer-trigger-selection = Selezione

## duplicates- (duplicati)

duplicates-auto-select = Selezione automatica
duplicates-check-to-trash = Spunta le copie per spostarle nel cestino
duplicates-copy-count =
    { $count ->
            [one] { $count } copia
            [many] { $count } copie
           *[other] { $count } copie
        }
duplicates-different-albums = album diversi
duplicates-filter-placeholder = Filtra per titolo, artista o cartella
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } gruppo, copie in più: { $extras }
        [many] { $groups } gruppi, copie in più: { $extras }
       *[other] { $groups } gruppi, copie in più: { $extras }
    }
duplicates-library-loading = La libreria è ancora in caricamento; riprova tra poco.
duplicates-no-duplicates = Nessun duplicato trovato.
duplicates-no-filter-matches = Nessun gruppo corrisponde al filtro.
duplicates-policy-newest = Tieni il più recente
duplicates-policy-oldest = Tieni il più vecchio
duplicates-policy-quality = Tieni la qualità migliore
duplicates-scan-hint = Analizza la libreria in cerca di brani presenti più di una volta.
duplicates-select-none = Nessuna selezione
duplicates-selected-count = Selezionati: { $count }
duplicates-trash-button =
    { $count ->
        [0] Cestino
        [one] Cestino ({ $count })
        [many] Cestino ({ $count })
       *[other] Cestino ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] { $count } file spostato nel cestino
        [many] { $count } file spostati nel cestino
       *[other] { $count } file spostati nel cestino
    }
duplicates-trash-result-failed = Spostati nel cestino: { $count }, non riusciti: { $failed }
duplicates-trashing = Spostamento nel cestino { $done }/{ $total }…
duplicates-window-title = zyv - Duplicati
duplicates-scanning = Analisi in corso…

## eq- (equalizzatore)

eq-analyzer-bars = Barre
eq-analyzer-off = Nessun analizzatore
eq-analyzer-wave = Onda
eq-band-badge = Etichetta della banda
eq-band-label = Banda { $number }
eq-click-nothing = Niente
    .description = Un clic sul widget non fa nulla
eq-click-open = Apri
eq-click-section = Clic
eq-click-toggle = Attiva/disattiva
eq-autoeq = AutoEq
eq-convolver-spatial = Spaziale
eq-convolver-profile-label = Profilo
eq-convolver-no-file = Nessuna IR caricata (crossfeed integrato)
eq-convolver-load = Carica IR…
eq-convolver-clear = Svuota
eq-convolver-mode-label = Modalità
eq-convolver-mode-virtual-stereo = Stereo virtuale
eq-convolver-mode-surround-71 = Surround 7.1
eq-convolver-wet-label = Quota effetto
eq-convolver-width-label = Ampiezza
eq-convolver-crossfeed-label = Crossfeed
eq-convolver-gain-label = Guadagno
eq-convolver-speakers-title = Livelli degli altoparlanti
eq-convolver-reset = Reimposta
eq-convolver-fl = Anteriore S
    .description = L'altoparlante anteriore sinistro
eq-convolver-fr = Anteriore D
eq-convolver-fc = Centrale
eq-convolver-sl = Laterale S
eq-convolver-sr = Laterale D
eq-convolver-bl = Posteriore S
eq-convolver-br = Posteriore D
eq-convolver-layout-hesuvi = HRIR HeSuVi a 14 canali
eq-convolver-layout-true-stereo = Vero stereo (4 canali)
eq-convolver-layout-stereo = Stereo (2 canali)
eq-convolver-layout-mono = Mono (1 canale)
eq-convolver-layout-generic = IR multicanale
eq-convolver-error-load = Impossibile caricare la risposta all'impulso: { $reason }
eq-flatten = Appiattisci
eq-freq-label = Freq.
eq-gain-label = Guadagno
eq-heading = Equalizzatore
eq-help-text = Trascina una banda per spostarla, scorri sopra di essa per allargarla o restringerla. L'elaborazione avviene prima del buffer che alimenta la scheda audio, quindi una modifica impiega circa 120 ms per arrivare agli altoparlanti mentre questa finestra è aperta.
eq-hint-off = Clic per disattivare
eq-hint-on = Clic per attivare
eq-hint-open = Clic per aprire l'equalizzatore
eq-open = Apri l'equalizzatore
eq-preset-export = Esporta
eq-preset-export-default = Equalizzatore
eq-preset-name = Nome del preset
eq-preset-save = Salva preset
eq-presets = Preset
eq-readout-curve = Curva
eq-readout-icon = Icona
eq-readout-section = Indicatore
eq-reset-bands = Reimposta le bande
eq-shape-active =
    { $count ->
        [one] { $count } banda modellata, picco { $peak } dB
        [many] { $count } bande modellate, picco { $peak } dB
       *[other] { $count } bande modellate, picco { $peak } dB
    }
eq-shape-flat = Piatto, ogni banda a 0 dB
eq-spatial-on = Spaziale attivo
eq-status-off = Equalizzatore disattivo
eq-status-on = Equalizzatore attivo
eq-title = Widget dell'equalizzatore
eq-widget-section = Widget
eq-width-label = Ampiezza
eq-window-title = zyv - Equalizzatore

## file-chooser- (selettore file)

file-chooser-open = Apri
file-chooser-save = Salva
file-chooser-file-name = Nome del file
file-chooser-filter = Filtro
file-chooser-folder = Cartella
file-chooser-no-such-folder = { $path } non è una cartella
file-chooser-playlists = Playlist
file-chooser-images = Immagini
file-chooser-shaders = Shader
file-chooser-all-files = Tutti i file
file-chooser-replace-question = «{ $name }» esiste già. Sostituirlo?
file-chooser-replace = Sostituisci
file-chooser-save-as = Salva come

## filter- (filtro)

filter-field-artist = Artista
filter-field-album-artist = Artista album
filter-field-album = Album
filter-field-genre = Genere
filter-field-source = Fonte
filter-field-year = Anno
filter-field-folder = Cartella
filter-field-comment = Commento
filter-unknown = Sconosciuto
filter-clear = Cancella filtro
filter-add-column = Aggiungi colonna
filter-add-column-tooltip = Aggiungi colonna
filter-all = Tutti
filter-clear-filters = Cancella filtri
filter-clear-selection = Cancella selezione
filter-empty = Scegli un campo per iniziare a filtrare
filter-over-cap = Altri { $count }, cerca per restringere
filter-remove-column = Rimuovi colonna

## folder- (albero delle cartelle)

folder-tree-clear-scope = Annulla l'ambito della cartella
folder-tree-collapse-all = Comprimi tutto
folder-tree-collapse-branch = Comprimi il ramo
folder-tree-cover-art = Copertina
    .description = Mostra la copertina al posto dell’icona della riga, sulle cartelle o sui brani
folder-tree-cover-folders = Cartelle
folder-tree-cover-songs = Brani
folder-tree-empty = Nessuna cartella nella libreria
folder-tree-expand-branch = Espandi il ramo
folder-tree-follow-description = Mostra il brano in riproduzione e scorri fin lì a ogni cambio
folder-tree-nonmatch-folders = Cartelle non corrispondenti
    .description = Nascondi le cartelle senza corrispondenze, o lasciale attenuate
folder-tree-nonmatch-songs = Brani non corrispondenti
    .description = In una cartella che corrisponde, attenua o nascondi gli altri brani
folder-tree-play-folder = Riproduci la cartella
folder-tree-play-songs =
    { $count ->
        [1] Riproduci
        [one] Riproduci { $count } brano
        [many] Riproduci { $count } brani
       *[other] Riproduci { $count } brani
    }
folder-tree-resume-description = Torna al brano in riproduzione quando smetti di sfogliare
folder-tree-scope-to-folder = Limita il filtro alla cartella
folder-tree-smooth-description = Scivola fino al brano invece di saltare
folder-tree-stripes-description = Colora una riga sì e una no, così un albero profondo si legge meglio
folder-tree-title = Albero
folder-tree-preset-covers = Copertine
folder-tree-preset-search = Ricerca
folder-tree-preset-now-playing = In riproduzione

## genre- (griglia di generi)

genre-face-mosaic = Mosaico
genre-face-tinted = Tinto
genre-face-gradient = Sfumatura
genre-face-color = Colore
genre-grid-clear-picked = Deseleziona i generi scelti
genre-grid-desaturate = Desatura durante la riproduzione
    .description = Porta in scala di grigi tutte le tessere tranne quella del genere in riproduzione; al passaggio del puntatore la tessera riprende colore
genre-grid-dim-while-playing = Attenua durante la riproduzione
    .description = Attenua tutte le tessere tranne quella del genere in riproduzione; al passaggio del puntatore la tessera si riaccende
genre-grid-follow-description = Scorri fino al genere in riproduzione a ogni cambio di brano
genre-grid-merge-many = Unisci { $count } generi in “{ $target }”
genre-grid-merge-one = Unisci “{ $source }” in “{ $target }”
genre-grid-pick-filters = La scelta filtra la libreria
    .description = Un clic su un genere restringe a quel genere ogni pannello che segue la ricerca condivisa; se disattivato il clic resta una semplice selezione
genre-grid-play-genres =
    { $count ->
        [one] Riproduci { $count } genere
        [many] Riproduci { $count } generi
       *[other] Riproduci { $count } generi
    }
genre-grid-resume-description = Torna scorrendo al genere in riproduzione quando smetti di sfogliare
genre-grid-show-names = Mostra i nomi
    .description = Scrivi il genere sotto ogni tessera invece che solo al passaggio del puntatore
genre-grid-smooth-description = Scivola fino al genere invece di saltare
genre-grid-tally =
    { $albums ->
        [one] { $albums } album, { $tracks } brani
        [many] { $albums } album, { $tracks } brani
       *[other] { $albums } album, { $tracks } brani
    }
genre-grid-tile-face = Aspetto delle tessere
    .description = Cosa mostra una tessera: le copertine degli album del genere, le copertine tinte del colore del genere o una scheda a tinta unita con il nome sopra
genre-grid-unmerge =
    { $count ->
        [one] Separa { $count } valore
        [many] Separa { $count } valori
       *[other] Separa { $count } valori
    }
genre-grid-preset-spotlight = Riflettore
genre-grid-preset-compact = Compatto
genre-grid-preset-browse = Sfoglia
genre-grid-preset-shelf = Scaffale
genre-grid-preset-cards = Schede

## goto- (vai a)

goto-placeholder = 1:23, 83 o 1:02:03
goto-nothing-playing = Non è in riproduzione nulla
goto-start-a-track = Avvia prima un brano per saltare a un punto preciso
goto-target = Vai a { $time }
goto-unreadable = Non è un orario
goto-hint-before = Premi
goto-hint-key = Invio
goto-hint-after = per andare

## grid- (griglia di album)

grid-menu-scroll = Scorrimento
grid-menu-sort = Ordina
grid-sort-artist = Artista
grid-sort-album = Album
grid-sort-year = Anno
grid-sort-added = Aggiunti di recente
grid-sort-plays = Più ascoltati
grid-letter-rail = Barra alfabetica
    .description = Le iniziali lungo il bordo della parete; un clic salta al primo album di quella lettera
grid-vertical-scroll = Scorrimento verticale
grid-horizontal-scroll = Scorrimento orizzontale
grid-jump-to-playing = Vai al brano in riproduzione
grid-library-empty = La libreria è vuota
grid-play-albums = Riproduci { $count } album
grid-vertical-layout = Layout verticale
    .description = Scorri la parete in su e in giù, con le righe che riempiono la larghezza; se disattivato scorre a sinistra e a destra, con le colonne che riempiono l'altezza
grid-follow-description = Scorri fino all'album in riproduzione a ogni cambio di brano
grid-resume-description = Torna scorrendo all'album in riproduzione quando smetti di sfogliare
grid-smooth-description = Scivola fino all'album invece di saltare
grid-section-dimming = Attenuazione
grid-section-tiles = Tessere
grid-dim-while-playing = Attenua durante la riproduzione
    .description = Attenua tutte le copertine tranne quella dell'album in riproduzione; al passaggio del puntatore la tessera si riaccende
grid-dim-amount = Intensità dell'attenuazione
    .description = Quanto sbiadiscono le altre copertine; 100% le nasconde
grid-desaturate = Desatura durante la riproduzione
    .description = Porta in scala di grigi tutte le copertine tranne quella dell'album in riproduzione; al passaggio del puntatore la tessera riprende colore
grid-always = Sempre
    .description = Tieni le copertine in secondo piano anche quando non suona nulla; solo la tessera sotto il puntatore si vede per intero
grid-show-titles = Mostra i titoli
    .description = Scrivi album e artista sotto ogni copertina invece che solo al passaggio del puntatore
grid-title-alignment = Allineamento dei titoli
    .description = Allinea le didascalie sotto le loro copertine
grid-tile-size = Dimensione delle tessere
    .description = Il lato più ampio delle copertine; le colonne si dividono la larghezza del pannello in parti uguali
grid-gap = Spazio
    .description = Spazio tra le copertine; zero le accosta bordo a bordo
grid-art-rounding-description = Arrotonda gli angoli di ogni copertina; 100% è un cerchio
grid-preset-spotlight = Riflettore
grid-preset-compact = Compatto
grid-preset-browse = Sfoglia
grid-preset-shelf = Scaffale
grid-preset-new-arrivals = Nuovi arrivi

## group- (pannello gruppo)

group-panel-add-slot = Aggiungi slot
group-panel-move-down = Sposta giù
group-panel-move-up = Sposta su
group-panel-remove-slot = Rimuovi slot
group-panel-split-side-by-side = Dividi affiancato
group-panel-split-stacked = Dividi impilato
group-panel-swap-panels = Scambia i pannelli
group-panel-title = Gruppo

## head- (intestazione)

head-piece-artist = Artista
head-piece-album = Album
head-piece-year = Anno
head-piece-genre = Genere
head-piece-quality = Qualità
head-piece-tracks = Brani
head-piece-time = Durata
head-piece-spacer = Spaziatore
head-piece-divider = Divisore
head-piece-art = Copertina
    .description = La tessera con la copertina dell'album
head-unknown = Sconosciuto

## headers- (intestazioni)

headers-off = Disattivate
headers-compact = Compatte
headers-expanded = Estese

## health- (salute della libreria)

health-caption-art = { $albums } su { $total }, { $tracks }
health-caption-duplicates = { $groups } su { $tracks }
health-caption-formats = { $unwritable } su { $total }
health-caption-gaps = { $albums } su { $total }
health-caption-missing = Mancanti: { $missing } su { $total }
health-caption-sort = Artisti album { $album_artists }, album { $albums }, titoli { $titles }
health-caption-split = Taggati: { $tagged }, misurati: { $measured }, mancanti: { $missing }
health-caption-split-refused = Taggati: { $tagged }, misurati: { $measured }, mancanti: { $missing }, senza battito: { $refused }
health-checks-menu = Tag contati
health-click-opens = Il clic apre la salute della libreria
health-click-section = Clic
health-complete = Non manca nulla
health-count-groups =
    { $count ->
        [one] { $count } gruppo
        [many] { $count } gruppi
       *[other] { $count } gruppi
    }
health-desc-acoustic = Brani senza impronta acustica, per i quali non si può trovare nulla che suoni simile.
health-desc-art = Album senza copertina, né incorporata nei file né accanto a essi come immagine.
health-desc-duplicates = Gruppi di brani con lo stesso artista e titolo e all'incirca la stessa durata.
health-desc-gaps = Album i cui numeri di traccia saltano un numero, o in cui un brano non ha alcun numero.
health-desc-genre = Brani i cui file non hanno un genere.
health-desc-rating = Brani che non hai ancora valutato.
health-desc-replaygain = Brani senza misura di loudness, che quindi suonano più forti o più piano degli altri.
health-desc-sort-names = Quanti nomi hanno un nome di ordinamento, la grafia che decide dove finiscono in ordine alfabetico.
health-desc-tempo = Brani senza tempo, che è ciò che leggono l'ordinamento e l'abbinamento per BPM.
health-desc-writable = Brani in formati che zyv sa leggere ma in cui non può riscrivere i tag. Anche una rara struttura MP4 frammentata rifiuta la scrittura, e quei file qui non sono contati.
health-desc-year = Brani senza anno di uscita.
health-drill = Mostra questi
health-fix-analyze = Analizza i mancanti
health-fix-duplicates = Apri i duplicati
health-fix-genres = Tagga i generi
health-fix-measure = Misura i mancanti
health-fix-fill = Completa i mancanti
health-measuring-art = Esame delle copertine, { $done } di { $total }
health-measuring-duplicates = Abbinamento dei duplicati
health-measuring-formats = Lettura dei formati dei file
health-measuring-gaps = Verifica dei numeri di traccia
health-open = Apri la salute della libreria
health-open-on-click = Apri la salute della libreria al clic
    .description = Un clic sul widget apre la finestra della salute della libreria, dove la copertura è dettagliata
health-overview-complete = { $complete } su { $total } completamente taggati
health-overview-missing = Mancanti: { $missing }
health-readout-section = Indicatore
health-running = In corso
health-section-audio = Audio
health-section-files = File e struttura
health-section-overview = Panoramica
health-section-tags = Tag
health-show-percent = Mostra la percentuale
    .description = Scrivi la copertura accanto all'icona; se disattivato resta solo l'icona, con i numeri al passaggio del puntatore
health-tile-acoustic = Vettori acustici
health-tile-album = Album
health-tile-art = Copertine
health-tile-artist = Artista
health-tile-duplicates = Duplicati
health-tile-gaps = Buchi negli album
health-tile-genre = Genere
health-tile-rating = Valutazione
health-tile-replaygain = ReplayGain
health-tile-sort-names = Nomi di ordinamento
health-tile-tempo = Tempo
health-tile-writable = Non supportati
health-tile-year = Anno
health-tile-title = Titolo
health-tooltip-missing = Tag mancanti
health-waiting = In attesa
health-widget-title = Widget della salute
health-window-title = zyv - Salute della libreria

## hint- (suggerimenti)

hint-press = Premi
hint-key-enter = Invio

## history- (cronologia)

history-column-last-played = Ultimo ascolto
history-live-plays-file = Riproduce la tua copia di questo brano
history-live-plays-station = Riproduce la stazione; la tua libreria non ha una copia di questo brano
history-descending = Decrescente
    .description = Inverti l'ordinamento
history-empty-never = Ogni brano è già stato ascoltato
history-empty-recent = Ancora nessun ascolto
history-headings = Suddividi l'elenco recente in blocchi per album; Estese aggiunge copertina e statistiche
history-sort-browse = Ordine di navigazione
history-sort-date-added = Data di aggiunta
history-sort-menu = Ordina
    .description = Come sono ordinati i brani mai ascoltati
history-title = Cronologia
history-view-most = Più ascoltati
history-view-never = Mai ascoltati
history-view-recent = Ascoltati di recente
history-view-recent-short = Recenti
history-play-from = Riproduci da
history-unknown-row = Non è nella tua libreria; doppio clic per riprodurlo da un plugin
history-finding = Ricerca di { $title } in { $source }…
history-not-found = { $source } non ha nulla per { $title }
history-find-failed = Impossibile cercare in { $source }: { $reason }
history-no-plugins = Nessun plugin attivo può cercare questo brano
history-pick-plugin = Scegli un plugin in “Riproduci da” nel menu di questa riga
history-view-row = Vista
    .description = Quale taglio della cronologia di ascolto mostra il pannello
history-preset-timeline = Linea temporale
history-preset-charts = Classifiche
history-preset-discover = Scopri

## info- (informazioni sul brano)

info-item-track-no = N. traccia
info-item-title = Titolo
info-item-duration = Durata
info-item-next = Successivo
info-item-queued = In coda
info-item-output = Uscita
info-item-favourite = Preferito
info-item-rating = Valutazione

## keymap- (scorciatoie da tastiera)

keymap-close-window = Chiudi la finestra
keymap-decrease-font-size = Riduci il testo
keymap-focus-search = Vai alla ricerca
keymap-go-to-time = Vai a un punto
    .description = Scrivi un istante e salta lì
keymap-step-backward = Passo indietro
keymap-step-forward = Passo avanti
keymap-group-browsing = Navigazione
keymap-group-editing = Modifica
keymap-group-library = Libreria
keymap-group-playback = Riproduzione
keymap-group-view = Visualizzazione
keymap-group-windows = Finestre
keymap-increase-font-size = Ingrandisci il testo
keymap-key-backspace = Backspace
keymap-key-delete = Canc
keymap-key-down = Giù
keymap-key-end = Fine
keymap-key-esc = Esc
keymap-key-home = Inizio
keymap-key-insert = Ins
keymap-key-left = Sinistra
keymap-key-page-down = Pag giù
keymap-key-page-up = Pag su
keymap-key-right = Destra
keymap-key-space = Spazio
keymap-key-tab = Tab
keymap-key-up = Su
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Opzione
keymap-mod-shift = Maiusc
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Nuova finestra
keymap-next-track = Brano successivo
keymap-open-about = Apri Informazioni
keymap-report-issue = Segnala un problema
keymap-open-discussions = Apri le discussioni
keymap-open-chat = Apri la chat
keymap-open-console = Console
    .description = Apri la console del registro
keymap-open-equalizer = Apri l'equalizzatore
keymap-open-preset-picker = Apri la scelta dei preset
keymap-open-quick-play = Riproduzione rapida
    .description = Apri la ricerca con riproduzione sopra la finestra
keymap-open-settings = Apri le impostazioni
keymap-open-panel-settings = Impostazioni del pannello
    .description = Apri la finestra delle impostazioni del pannello attivo
keymap-open-health = Apri la salute della libreria
keymap-open-power-search = Ricerca avanzata
    .description = Apri una finestra di ricerca con una sua query, così una ricerca lì lascia stare lo spazio di lavoro
keymap-open-stats = Apri le statistiche
keymap-open-tasks = Attività
keymap-open-welcome = Apri il benvenuto
keymap-play-random = Riproduci un brano a caso
keymap-play-similar = Riproduci brani simili
keymap-previous-track = Brano precedente
keymap-quit = Esci da zyv
keymap-reset-font-size = Ripristina la dimensione del testo
keymap-seek-backward = Vai indietro
keymap-seek-forward = Vai avanti
keymap-stamp-line = Marca la riga del testo
    .description = Scrivi la posizione di riproduzione sulla riga del testo in modifica
keymap-ab-repeat = Imposta la ripetizione A-B
keymap-ab-clear = Cancella la ripetizione A-B
keymap-bookmark = Aggiungi segnalibro
    .description = Aggiungi un segnalibro alla posizione di riproduzione
keymap-bookmark-named = Aggiungi segnalibro con nome
    .description = Aggiungi un segnalibro alla posizione di riproduzione e dagli un nome
keymap-prev-bookmark = Segnalibro precedente
keymap-next-bookmark = Segnalibro successivo
keymap-cue = Segnaposto
    .description = Lascia un segnaposto di sessione alla posizione di riproduzione. I segnaposto restano finché zyv non si chiude
keymap-cue-prev = Segnaposto precedente
keymap-cue-next = Segnaposto successivo
keymap-cue-clear = Cancella segnaposto
keymap-stop-playback = Stop
keymap-toggle-playback = Riproduci / Pausa
keymap-toggle-post-shader = Attiva/disattiva lo shader di overlay
keymap-toggle-zoom = Ingrandisci il gruppo di pannelli
    .description = Estendi l'ultimo gruppo di pannelli cliccato a tutta l'area, o torna indietro
keymap-type-ahead-next = Corrispondenza successiva della digitazione
    .description = Passa alla riga successiva che corrisponde a ciò che hai digitato
keymap-type-ahead-prev = Corrispondenza precedente della digitazione
    .description = Torna alla corrispondenza precedente di ciò che hai digitato
keymap-next-tab = Scheda successiva
    .description = Mostra la scheda successiva del gruppo di pannelli attivo
keymap-prev-tab = Scheda precedente
    .description = Mostra la scheda precedente del gruppo di pannelli attivo
keymap-toggle-mute = Attiva/disattiva il muto
keymap-toggle-shuffle = Attiva/disattiva la riproduzione casuale
keymap-cycle-shuffle-mode = Cambia modalità casuale
keymap-cycle-loop = Cambia modalità di ripetizione
keymap-toggle-stop-after = Attiva/disattiva lo stop dopo il brano attuale
keymap-toggle-continuation = Attiva/disattiva Continua a suonare
keymap-sleep-off = Disattiva il timer di spegnimento
keymap-clear-queue = Svuota la coda
keymap-toggle-favourite = Attiva/disattiva il preferito
keymap-rename-track = Rinomina il brano
keymap-volume-up = Alza il volume
keymap-volume-down = Abbassa il volume
keymap-toggle-crossfade = Attiva/disattiva la dissolvenza incrociata
keymap-toggle-crossfade-albums = Attiva/disattiva la dissolvenza dentro gli album
keymap-cycle-replaygain-mode = Cambia modalità ReplayGain
keymap-toggle-exclusive-output = Attiva/disattiva l'uscita esclusiva
keymap-toggle-eq = Attiva/disattiva l'equalizzatore
keymap-flatten-eq = Appiattisci l'equalizzatore
keymap-toggle-scrobbling = Attiva/disattiva lo scrobbling
keymap-toggle-discord = Attiva/disattiva la Rich Presence di Discord
keymap-toggle-broadcast = Attiva/disattiva la trasmissione
keymap-toggle-capture = Attiva/disattiva la cattura dello stream
keymap-close-panel = Chiudi il pannello
    .description = Chiudi il pannello attivo del gruppo di pannelli attivo
keymap-new-empty-window = Nuova finestra vuota
keymap-open-signals = Segnali
    .description = Apri la finestra dei segnali, la raccolta dietro i collegamenti di ogni pannello
keymap-import-workspace = Importa area di lavoro
keymap-save-layout = Salva il layout
keymap-save-workspace = Salva l'area di lavoro
keymap-toggle-quit-to-tray = Attiva/disattiva Resta nell'area di notifica
keymap-toggle-design-mode = Attiva/disattiva la modalità progettazione
    .description = Attiva o disattiva la possibilità di riordinare i pannelli sul posto
keymap-toggle-theme = Alterna tema chiaro e scuro
keymap-toggle-resize-lock = Attiva/disattiva il blocco dimensioni pannelli
    .description = Attiva o disattiva il ridimensionamento dei pannelli solo in modalità progettazione
keymap-toggle-menubar = Mostra/nascondi la barra dei menu
keymap-toggle-decorations = Attiva/disattiva le decorazioni del sistema
keymap-toggle-art-theming = Attiva/disattiva i colori dal brano
keymap-toggle-seams = Attiva/disattiva le giunture dei pannelli
    .description = Mostra o nasconde i divisori tra i pannelli
keymap-toggle-readings = Attiva/disattiva le letture latine
keymap-toggle-watch-folders = Attiva/disattiva la sorveglianza delle cartelle
keymap-toggle-backdrop-shader = Attiva/disattiva lo shader di sfondo
keymap-toggle-backdrop-all-windows = Attiva/disattiva lo sfondo in tutte le finestre
keymap-toggle-milkdrop-hard-cuts = Attiva/disattiva i tagli netti Milkdrop
keymap-random-milkdrop-preset = Preset Milkdrop a caso
keymap-toggle-milkdrop-backdrop = Attiva/disattiva lo sfondo Milkdrop
keymap-toggle-milkdrop-lock = Attiva/disattiva il blocco del preset Milkdrop
keymap-toggle-mini = Attiva/disattiva il mini lettore
keymap-rescan-library = Rianalizza la libreria
keymap-abort-scan = Ferma l'analisi
keymap-measure-replaygain = Misura il ReplayGain
keymap-analyze-tempo = Analizza il tempo
keymap-build-acoustic = Descrivi il suono dei brani
keymap-fill-sort-names = Completa i nomi di ordinamento
keymap-romanize-library = Romanizza la libreria
keymap-find-duplicates = Apri la ricerca dei duplicati sulla libreria
keymap-tag-genres = Tagga i generi
    .description = Apri l’etichettatore di generi sui brani senza genere

## lastfm- (Last.fm)

lastfm-import-matching = Abbinamento con la libreria
lastfm-import-read =
    { $count ->
        [one] Letto { $count } brano amato
        [many] Letti { $count } brani amati
       *[other] Letti { $count } brani amati
    }
lastfm-import-stopped =
    { $count ->
        [one] Interrotto dopo { $count } brano amato
        [many] Interrotto dopo { $count } brani amati
       *[other] Interrotto dopo { $count } brani amati
    }
lastfm-import-matched = , abbinati: { $count }
lastfm-import-added = , aggiunti ai preferiti: { $count }
lastfm-import-unknown = , non nella tua libreria: { $count }
lastfm-import-plays-read =
    { $count ->
            [one] Letto { $count } brano con ascolti
            [many] Letti { $count } brani con ascolti
           *[other] Letti { $count } brani con ascolti
        }
lastfm-import-plays-stopped =
    { $count ->
            [one] Interrotto dopo { $count } brano
            [many] Interrotto dopo { $count } brani
           *[other] Interrotto dopo { $count } brani
        }
lastfm-import-plays-matched = , abbinati: { $count }
lastfm-import-plays-updated =
    { $count ->
            [one] , aggiunto { $count } ascolto
            [many] , aggiunti { $count } ascolti
           *[other] , aggiunti { $count } ascolti
        }
lastfm-import-history = Lettura della cronologia degli scrobble
lastfm-import-plays-counts = Lettura dei conteggi di ascolto
lastfm-import-plays-writing = Scrittura della cronologia di ascolto
lastfm-import-plays-dated = , datati da Last.fm: { $count }
lastfm-import-plays-unknown = , per brani non nella tua libreria: { $count }
lastfm-import-plays-stopped-history =
    { $count ->
            [one] Interrotto dopo { $count } scrobble
            [many] Interrotto dopo { $count } scrobble
           *[other] Interrotto dopo { $count } scrobble
        }

## letter- (barra alfabetica)

letter-rail-compact = Barra compatta
    .description = Tieni la barra su una sola riga che scorre invece di andare a capo
letter-rail-side = Posizione della barra
    .description = Su quale bordo della parete sta la barra

## library- (libreria)

library-play = Riproduci
    .description = Riproduci i brani scelti
library-play-album = Riproduci l'album
    .description = Riproduci l'intero album
library-play-group = Riproduci il gruppo
library-play-tracks =
    { $count ->
        [one] Riproduci { $count } brano
        [many] Riproduci { $count } brani
       *[other] Riproduci { $count } brani
    }
library-play-similar = Riproduci simili
library-filter-by-album = Filtra per album
library-filter-by-artist = Filtra per artista
library-jump-to-playing = Vai al brano in riproduzione
library-menu-display = Visualizzazione
library-collapse-all = Comprimi tutto
library-expand-all = Espandi tutto
library-disc = Disco { $number }
library-empty-title = Apri una cartella di musica
library-empty-note = Viene analizzata nella libreria (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Intestazioni
library-group-by = Raggruppa per
library-header-row = Riga di intestazione
    .description = Cosa mostrano le intestazioni su una riga, da sinistra a destra; uno spaziatore o un divisore separa i lati
library-header-lines = Righe di intestazione
library-follow-description = Scorri fino al brano in riproduzione a ogni cambio di brano
library-resume-description = Torna scorrendo al brano in riproduzione quando smetti di sfogliare
library-smooth-description = Scivola fino al brano invece di saltare
library-columns = Colonne
    .description = Quali colonne del brano sono visibili
library-column-headers = Intestazioni di colonna
    .description = Mostra le intestazioni di colonna sopra la tabella
library-column-rename = Rinomina…
library-column-rename-reset = Ripristina il nome
library-column-rename-name = Intestazione
library-column-rename-note = Mostrata al posto dell'intestazione predefinita; vuota torna a quella, e un solo spazio lascia l'intestazione in bianco
library-sort-on-click = Ordina al clic
    .description = Un clic sull'intestazione di una colonna ordina la tabella per quella colonna
library-group-search-results = Raggruppa i risultati della ricerca
    .description = Tieni i risultati della ricerca raggruppati sotto i loro album
library-compact-plays = Ascolti abbreviati
    .description = Mostra i conteggi di ascolto in piccolo alla fine della cella, con un segno accanto
library-line-height = Altezza della riga
library-text-size = Dimensione del testo
library-flush-background = Sfondo a filo
library-gap-above = Spazio sopra
library-gap-below = Spazio sotto
library-section-rows = Righe
    .description = L'aspetto delle righe della tabella
library-row-height = Altezza delle righe
    .description = Quanto è alta ogni riga
library-row-spacing = Spaziatura delle righe
    .description = Lo spazio tra le righe
library-stripes = Righe alternate
    .description = Colora una riga di brano sì e una no, così un elenco lungo si legge meglio
library-row-borders = Bordi delle righe
    .description = La linea sottile sotto ogni riga della tabella
library-art-description = La copertina dell'album di ogni gruppo
library-art-rounding = Arrotondamento della copertina
library-art-position = Posizione della copertina
library-art-margin = Margine della copertina
library-circular-portraits = Ritratti circolari
    .description = Disegna i ritratti degli artisti in cerchi
library-genre-face = Aspetto dei generi
library-preset-compact = Compatto
library-preset-showcase = Vetrina
library-preset-dj = DJ
library-preset-tagging = Tagging
library-preset-audiophile = Audiofilo

## listens- (cronologia di ascolto)

listens-clear-body = { $imported } ascolti su { $total } provengono da un'importazione da Last.fm: datati dove l'account sapeva quando, distribuiti negli anni dove è rimasto solo un conteggio di ascolti. Cancellare quelli conserva gli ascolti che zyv ha visto accadere; cancellare tutto lascia la libreria senza alcuna traccia.
listens-clear-body-plain = { $listens }, nessuno da un'importazione: zyv li ha visti accadere tutti. Cancellare lascia la libreria senza alcuna traccia.
listens-clear-button = Cancella la cronologia
listens-clear-everything = Cancella tutto
listens-clear-imported = Cancella gli importati
listens-clear-title = Cancellare la cronologia di ascolto?
listens-count =
    { $count ->
            [one] { $count } ascolto
            [many] { $count } ascolti
           *[other] { $count } ascolti
        }

## lyrics- (testi)

lyrics-always-centered = Sempre centrato
lyrics-auto-search = Ricerca automatica
lyrics-bold = Grassetto
lyrics-build-word-by-word = Segui le parole cantate
lyrics-edge-bottom = In basso
lyrics-edge-top = In alto
lyrics-edit-hint-after-stamp = per marcare
lyrics-edit-hint-or = o
lyrics-edit-loading = Caricamento del testo…
lyrics-edit-lyrics = Modifica il testo
lyrics-edit-offset = Scostamento
lyrics-edit-offset-unit = s
lyrics-edit-saving = Salvataggio…
lyrics-edit-section = Testo
lyrics-edit-stamp = Marca
lyrics-edit-stamp-time = Marca { $time }
lyrics-edit-window-title = zyv - Modifica il testo
lyrics-fade-lines-in = Fai apparire le righe in dissolvenza
lyrics-falloff-edge = Bordo di sfumatura
lyrics-find-online = Trova il testo online…
lyrics-follow-playback = Segui la riproduzione
lyrics-font = Carattere
    .description = Il carattere del testo
lyrics-font-app = Font dell’app
lyrics-gap-threshold = Soglia della pausa
lyrics-head-build = Costruzione
lyrics-head-fill = Riempimento
lyrics-hide-upcoming = Nascondi le righe in arrivo
lyrics-lead-in-rest = Pausa iniziale
lyrics-line-falloff = Sfumatura delle righe
lyrics-line-spacing = Interlinea
lyrics-look-again = Cerca di nuovo
lyrics-mark-dots = Puntini
lyrics-mark-note = Nota
lyrics-marked-notice = Segnato come senza testo
lyrics-matcher-blocked-no-match = Nessun risultato da applicare
lyrics-matcher-blocked-pick = Scegli un risultato da applicare
lyrics-matcher-blocked-saving = Salvataggio del testo…
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } risultato
        [many] { $count } risultati
       *[other] { $count } risultati
    }
lyrics-matcher-no-query = Questo brano non ha artista e titolo da cercare
lyrics-matcher-pick-preview = Scegli un risultato da vedere in anteprima
lyrics-matcher-search-failed = Ricerca non riuscita: { $error }
lyrics-matcher-synced-tag = { $provider }  sincronizzato
lyrics-matcher-window-title = zyv - Trova il testo
lyrics-no-lyrics-notice = Nessun testo
lyrics-no-lyrics-track = Nessun testo per questo brano
lyrics-read-head-style = Testina di lettura
lyrics-rest-in-gaps = Pausa nei vuoti
lyrics-rest-marker = Segno di pausa
lyrics-search-button = Pulsante di ricerca online
lyrics-search-online = Cerca online
lyrics-show-song-name = Mostra il nome del brano
lyrics-text-size = Dimensione del testo
lyrics-title = Testo
lyrics-title-unsynced = Titolo se non sincronizzato
lyrics-unsung-dim = Attenua il non cantato
lyrics-wipe-lyrics = Cancella il testo
lyrics-wrap-lines = Manda a capo le righe lunghe
lyrics-preset-karaoke = Karaoke
lyrics-preset-teleprompter = Gobbo
lyrics-preset-quiet = Discreto

## matcher- (abbinamento)

matcher-section-matches = Risultati

## menu- (menu)

menu-about = Informazioni
menu-analyze-tempo = Analizza il tempo…
menu-application = Applicazione
menu-apply-layout = Applica layout
menu-apply-workspace = Applica area di lavoro
menu-build-acoustic = Crea i vettori acustici…
menu-chat = Chat
menu-close = Chiudi
menu-console = Console
menu-design-mode = Modalità progettazione
menu-discussions = Discussioni
menu-empty-window = Finestra vuota
menu-equalizer = Equalizzatore
menu-exit = Esci
menu-fill-sort-names = Completa i nomi di ordinamento…
menu-romanize-library = Romanizza la libreria…
menu-find-duplicates = Trova duplicati…
menu-go-to-time = Vai a un punto…
menu-tag-genres = Tagga i generi…
menu-health = Salute della libreria
menu-power-search = Ricerca avanzata
menu-quick-play = Riproduzione rapida
menu-hide-menubar = Nascondi la barra dei menu
menu-import-workspace = Importa area di lavoro…
menu-library = Libreria
menu-measure-replaygain = Misura il ReplayGain…
menu-new-ellipsis = Nuovo…
menu-new-window = Nuova finestra
menu-new-window-from-layout = Nuova finestra da layout
menu-new-window-from-panel = Nuova finestra da pannello
menu-no-layouts = Nessun layout
menu-no-presets = Nessun preset
menu-no-workspaces = Nessuna area di lavoro
menu-os-decorations = Decorazioni del sistema
menu-overlay-shader = Shader di overlay
menu-panel-built-in = Integrati
menu-panel-new = Nuovo…
menu-panel-no-layouts = Nessun layout
menu-panel-no-presets = Nessun preset
menu-panel-no-workspaces = Nessuna area di lavoro
menu-panel-title = Menu
menu-panels = Pannelli
menu-panels-presets = Preset
menu-pause = Pausa
menu-playback = Riproduzione
menu-remain-in-tray = Resta nell'area di notifica
menu-report-issue = Segnala un problema
menu-rescan-library = Rianalizza la libreria
menu-save-layout = Salva il layout
menu-save-workspace = Salva l'area di lavoro
menu-section-add = Aggiungi
menu-section-analyze = Analizza
menu-section-app = App
menu-section-interface = Interfaccia
menu-section-layouts = Layout
menu-section-listening = Ascolto
menu-section-maintain = Manutenzione
menu-section-session = Sessione
menu-section-track = Brano
menu-section-sleep = Spegnimento
menu-section-tuning = Regolazione fine
menu-settings = Impostazioni
menu-signals = Segnali
menu-song-theming = Colori dal brano
menu-stats = Statistiche
menu-tasks = Attività
menu-update-available = Aggiornamento disponibile
menu-welcome = Benvenuto
menu-window = Finestra
menu-workspace = Area di lavoro
menu-workspace-builtin-tag = Integrata

## menubar- (barra dei menu)

menubar-button-tasks = Pulsante delle attività
    .description = Mostra nella barra dei menu il pulsante delle attività in background
menubar-button-sleep = Pulsante del timer di spegnimento
menubar-button-rescan = Pulsante di nuova analisi
menubar-rescan-tip = Ripeti la scansione delle cartelle della libreria
menubar-stop-scan-tip = Ferma la scansione

## metadata- (metadati)

metadata-copy-field = Copia { $field }
metadata-cover-background = Copertina come sfondo
    .description = La copertina del brano dietro i campi
metadata-cover-opacity = Opacità della copertina
    .description = Quanto la copertina traspare dietro i campi
metadata-display = Visualizzazione
    .description = La scheda guidata dal titolo, o una semplice tabella etichetta e valore dall'alto
metadata-display-sheet = Scheda
metadata-display-table = Tabella
metadata-edit-save = Salva i tag
metadata-field-album-artist-sort = Artista album (ordinamento)
metadata-field-album-sort = Album (ordinamento)
metadata-field-artist-sort = Artista (ordinamento)
metadata-field-bit-depth = Profondità di bit
metadata-field-bitrate = Bitrate
metadata-field-bookmarks = Segnalibri
metadata-field-bpm-measured = { $bpm } (misurato)
metadata-field-codec = Codec
metadata-field-comment = Commento
metadata-field-copies = Copie
metadata-field-cover = Copertina
metadata-field-source = Fonte
    .description = Da dove viene riprodotto il brano: la libreria locale, una stazione, un server o un plugin
metadata-source-local = Locale
metadata-source-radio = Radio
metadata-source-subsonic = Subsonic
metadata-source-unknown = Sconosciuta
metadata-field-station = Stazione
    .description = Il nome della stazione annunciato dallo stream
metadata-field-homepage = Sito web
    .description = Il sito web annunciato dalla stazione
metadata-field-disc = Disco
metadata-field-file = File
metadata-field-first-played = Primo ascolto
metadata-field-folder = Cartella
metadata-field-gain-album = Guadagno dell'album
metadata-field-gain-track = Guadagno del brano
metadata-field-last-played = Ultimo ascolto
metadata-field-lastfm-listeners = Ascoltatori Last.fm
metadata-field-lastfm-loved = Amato su Last.fm
metadata-field-lastfm-plays = Ascolti Last.fm
metadata-field-lastfm-tags = Tag Last.fm
metadata-field-lastfm-user-plays = I tuoi ascolti Last.fm
metadata-field-lyrics = Testo
metadata-field-mb-country = Paese di uscita
metadata-field-mb-date = Data di uscita
metadata-field-mb-first-release = Prima uscita
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Etichetta
metadata-field-missing = Mancanti
metadata-field-rank = Posizione
metadata-field-recent-plays = Ascolti recenti
metadata-field-sample-rate = Frequenza di campionamento
metadata-field-similar = Brani simili
metadata-field-size = Dimensione
metadata-field-title-sort = Titolo (ordinamento)
metadata-field-track = Brano
metadata-fields = Campi
    .description = Quali campi elenca la scheda; un campo senza valore mostra n/a e un nome di ordinamento compare solo dove differisce
metadata-find-online = Trova i tag online…
metadata-no-library = La libreria non è ancora caricata
metadata-romanize = Romanizza i nomi di ordinamento
metadata-romanize-needs-dictionary = Per romanizzare i nomi giapponesi serve il dizionario; scaricalo nella pagina Libreria delle impostazioni
metadata-romanize-sort-names = Romanizza i nomi di ordinamento
metadata-row-borders-description = La linea sottile sotto ogni riga della tabella
metadata-cover-embedded = Incorporata, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Nascondi i campi vuoti
    .description = Ometti un campo mostrato per cui il brano non ha nulla, invece di elencarlo come n/a
metadata-loved-no = No
metadata-loved-yes = Sì
metadata-lyrics-plain = Semplice
metadata-lyrics-synced = Sincronizzato
metadata-missing-none = Non manca nulla
metadata-rank-value = n. { $rank }
metadata-tags-scope-album = dall'album
metadata-tags-scope-artist = dall'artista
metadata-track-of = { $track } di { $total }
metadata-value-none = —
metadata-source = Fonte
    .description = Segui ciò che è in riproduzione o selezionato, o leggi l'intera libreria
metadata-stripes-description = Colora una riga sì e una no della tabella
metadata-preset-tagging = Tagging
metadata-preset-technical = Tecnico
metadata-preset-listening = Ascolto
metadata-preset-minimal = Minimale
metadata-preset-overview = Panoramica

## milkdrop- (Milkdrop)

milkdrop-presets = Preset
milkdrop-tuning = Regolazione fine
milkdrop-roots = Cartelle dei preset
milkdrop-add-root = Aggiungi cartella
milkdrop-remove-root = Rimuovi cartella
milkdrop-folder = Cartella
milkdrop-filter-presets = Filtra i preset
milkdrop-preset-count = { $count } di { $total } preset
milkdrop-locked = Blocca il preset
    .description = Resta sul preset mostrato ora invece di passare oltre
milkdrop-duration = Durata
    .description = Quanto dura ogni preset prima che subentri il successivo
milkdrop-beat-sensitivity = Sensibilità al battito
    .description = Con quanta facilità un suono conta come battito; valori alti reagiscono a colpi più leggeri
milkdrop-hard-cuts = Tagli netti
    .description = Lascia che un battito abbastanza forte tagli subito al preset successivo
milkdrop-fps = FPS
    .description = Quanti fotogrammi al secondo punta a disegnare il pannello; frequenze basse costano meno
milkdrop-scale = Scala di rendering
    .description = Esegue il rendering sotto la dimensione del pannello e ingrandisce l'immagine; più basso costa meno
milkdrop-tint = Intensità della tinta
    .description = Quanto le tinte dell'immagine girano verso il colore della copertina in riproduzione
milkdrop-fade-duration = Durata della dissolvenza
    .description = Quanto impiega l'immagine a sfumare quando la riproduzione si ferma e a tornare quando riparte
milkdrop-idle = A riposo
    .description = Cosa fa l'immagine mentre non suona nulla: tiene l'ultima immagine o sfuma verso lo sfondo
milkdrop-idle-hold = Mantieni
milkdrop-idle-fade = Dissolvi
milkdrop-run-focused = Solo con la finestra attiva
    .description = Continua il rendering finché il pannello ha il focus, che qualcosa suoni o no
milkdrop-show-name = Mostra il nome del preset
    .description = Nomina il preset in un angolo per qualche secondo quando cambia
milkdrop-next = Preset successivo
milkdrop-previous = Preset precedente
milkdrop-random = Preset a caso
milkdrop-open-folder = Apri la cartella dei preset
milkdrop-rescan = Rianalizza
    .description = Ripercorri le cartelle dei preset in cerca di preset aggiunti o rimossi
milkdrop-rotation = Rotazione
    .description = Quali preset scorrono Successivo, Precedente e il cambio temporizzato
milkdrop-rotation-all = Tutti i preset
milkdrop-empty = Nessun preset trovato.
    .description = Metti un pacchetto di preset nella cartella qui sopra, poi premi Rianalizza. Questi tre pacchetti valgono la pena:
milkdrop-empty-where = Metti pacchetti di preset (file .milk) in { $folder }, o aggiungi una tua cartella in Preset nelle impostazioni di un pannello Milkdrop, poi rianalizza
milkdrop-add-installed = Aggiungi i preset di { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Metti pacchetti di preset come { presets-cream-of-the-crop }, { presets-milkdrop-original } o { presets-milkdrop-texture-pack } in questa cartella, o aggiungi le tue cartelle qui sopra, poi rianalizza
milkdrop-no-gl = Milkdrop non è riuscito ad avviarsi.
milkdrop-thread-failed = zyv non è riuscito ad avviare il thread di rendering di Milkdrop
milkdrop-still-starting = Milkdrop si sta ancora avviando.
milkdrop-still-starting-detail = In attesa di un contesto OpenGL dal driver grafico.
milkdrop-no-frames = Milkdrop è in esecuzione ma non è arrivato alcun fotogramma.
milkdrop-no-frames-detail = Rendering su { $renderer }, { $version }. La console ha i dettagli.
milkdrop-favorite = Preset preferito
milkdrop-favorite-short = Preferito
milkdrop-favorited = Tra i preferiti
milkdrop-favorites-only = Solo preferiti
    .description = Elenca solo i preset segnati come preferiti
milkdrop-rotation-favorites = Preferiti ({ $count })
milkdrop-no-favorites = Non c'è ancora niente di contrassegnato, quindi questo mescola tutta la raccolta. Contrassegna un preset dall'elenco, dal menu del pannello o dalla riga In corso.
milkdrop-reveal = Mostra il preset
milkdrop-reveal-short = Mostra
milkdrop-current = Preset attuale
    .description = Il preset mostrato ora
milkdrop-no-preset = Ancora niente caricato
milkdrop-color = Colore
    .description = Come i colori dell'immagine incontrano il tema: Preset tiene quelli del file, Tema li schiarisce con un tema chiaro, Tavolozza li dipinge con lo sfondo e l'accento del tema, Copertina con il colore della copertina in riproduzione
milkdrop-color-preset = Preset
milkdrop-color-theme = Tema
milkdrop-color-palette = Tavolozza
milkdrop-color-cover = Copertina
milkdrop-name-always = Mostra sempre il nome
    .description = Tieni il nome del preset sullo schermo invece di mostrarlo solo quando il preset cambia
milkdrop-flip-horizontal = Capovolgi in orizzontale
    .description = Rispecchia l'immagine da sinistra a destra
milkdrop-flip-vertical = Capovolgi in verticale
    .description = Rispecchia l'immagine dall'alto in basso
milkdrop-choose = Scegli il preset
milkdrop-picker-title = Scegli il preset
milkdrop-picker-backdrop = Sfondo
milkdrop-picker-host = Scelta per { $host }
milkdrop-view-tree = Cartelle
milkdrop-view-grid = Griglia
milkdrop-nested = Annidati
    .description = Includi i preset delle sottocartelle
milkdrop-locate-current = Vai all'attivo
milkdrop-load-preset = Carica il preset
milkdrop-unfavorite = Rimuovi dai preferiti
milkdrop-reveal-folder = Mostra la cartella
milkdrop-show-controls = Mostra i controlli
    .description = Mostra Precedente, Successivo, Casuale e la stella dei preferiti sull'immagine mentre il puntatore è sul pannello
milkdrop-preset-ambient = Ambient
milkdrop-preset-party = Festa
milkdrop-preset-browse = Sfoglia
milkdrop-preset-low-power = Basso consumo

## mini- (mini lettore)

mini-tip-back = Torna al layout completo
mini-tip-shrink = Riduci a mini lettore

## model- (modelli)

model-summary-dsp-timbre-1 = Un estrattore integrato e veloce che descrive timbro e loudness dal segnale stesso
model-summary-panns-cnn10 = Una rete neurale addestrata su suoni quotidiani; più lenta, ma distingue meglio stili e strumenti

## oscilloscope- (oscilloscopio)

oscilloscope-channels = Canali
    .description = Una traccia mixata, i due canali sovrapposti o ciascuno nella sua corsia
oscilloscope-channels-mono = Mono
oscilloscope-channels-overlay = Sovrapposti
oscilloscope-channels-split = Separati
oscilloscope-fill = Riempimento
    .description = Ombreggiare l'area tra la traccia e la linea centrale
oscilloscope-gain = Guadagno
    .description = Scala verticale della traccia
oscilloscope-gradient-mode = Modalità sfumatura
    .description = Da dove la traccia prende i colori
oscilloscope-grid = Griglia
    .description = Disegnare il reticolo dietro la traccia
oscilloscope-hold-on-pause = Blocca in pausa
    .description = Tieni fermo il fotogramma in pausa invece di lasciar appiattire la traccia
oscilloscope-line-width = Spessore della linea
    .description = Spessore della traccia
oscilloscope-persistence = Persistenza
    .description = Lasciare che i fotogrammi precedenti restino come un bagliore che svanisce
oscilloscope-section-trace = Traccia
oscilloscope-trigger = Trigger
    .description = Iniziare ogni fotogramma su un fronte di salita o discesa per fermare l'onda
oscilloscope-trigger-falling = Discendente
oscilloscope-trigger-level = Livello del trigger
    .description = Livello che il segnale deve attraversare per iniziare un fotogramma
oscilloscope-trigger-off = Disattivo
oscilloscope-trigger-rising = Ascendente
oscilloscope-window = Finestra
    .description = Millisecondi di suono mostrati sulla larghezza del pannello
oscilloscope-preset-phosphor = Fosforo
oscilloscope-preset-sweep = Scansione
oscilloscope-preset-zoom = Zoom
oscilloscope-preset-stereo = Stereo

## output- (uscita)

output-detail-badge = Etichetta
output-detail-compact = Compatto
output-detail-expanded = Esteso
output-detail-label = Dettaglio
    .description = Quanto mostra il pannello: un badge, una riga o ogni dettaglio
output-device-name = Nome del dispositivo
    .description = Indicare il dispositivo in uso nel titolo
output-file-rate = Frequenza del file
    .description = Indicare anche la frequenza del file in riproduzione quando nulla la converte
output-mode-exclusive = Esclusiva
output-mode-shared = Condivisa
output-no-output = Nessuna uscita
output-nothing-playing = Nessuna riproduzione
output-pick-another-device = Scegli un altro dispositivo o disattiva la modalità esclusiva
output-headline-numbers = { $rate } Hz, { $channels } canali, { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } su { $device }, { output-headline-numbers }
output-fell-back-to-shared = L'uscita esclusiva è ripiegata su quella condivisa: { $why }
output-replaygain-levelling = ReplayGain livella questo file di { $db } dB
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = Il file in riproduzione è a { $rate } Hz, ricampionato per il dispositivo
output-rate-resampled-short = File a { $rate } Hz ricampionato
output-rate-native = Il file in riproduzione è a { $rate } Hz, quindi nulla lo ricampiona
output-rate-native-short = File a { $rate } Hz, nessun ricampionamento
output-start-track-hint = Avvia un brano per vedere il formato accettato dal dispositivo
output-title = Uscita

## overlay- (overlay)

overlay-dim = Attenua
    .description = Quanto si scurisce il pannello principale sotto l'overlay rivelato
overlay-title = Overlay
overlay-toggle = Mostra/nascondi l'overlay
    .description = Rivela o nascondi il pannello overlay

## pace- (tempo rimanente)

pace-under-a-minute = meno di un minuto
pace-minutes =
    { $count ->
            [one] circa un minuto
            [many] circa { $count } minuti
           *[other] circa { $count } minuti
        }
pace-hours =
    { $count ->
            [one] circa un'ora
            [many] circa { $count } ore
           *[other] circa { $count } ore
        }
pace-half-hours = circa { $value } ore
pace-days =
    { $count ->
            [one] circa un giorno
            [many] circa { $count } giorni
           *[other] circa { $count } giorni
        }
pace-workers =
    { $count ->
            [one] { $count } processo
            [many] { $count } processi
           *[other] { $count } processi
        }

## panel- (pannelli)

panel-settings = Impostazioni del pannello
panel-settings-window-title = zyv - Impostazioni: { $kind }
panel-menu-label = Pannello
panel-save-as-preset = Salva come preset
panel-rename = Rinomina
    .description = Dai a questo pannello un nome tutto suo
panel-rename-name = Nome
panel-rename-note = Mostrato come scheda del pannello; vuoto torna al nome predefinito
panel-rename-hint-after = per rinominare
panel-rename-window-title = zyv - rinomina { $kind }
panel-save-preset-window-title = zyv - salva { $kind } come preset
panel-was-closed = Questo pannello è stato chiuso
panel-reset = Reimposta
    .description = Riporta queste impostazioni ai valori predefiniti
panel-inverse = Inverso
panel-apply-song-theme = Applica i colori dal brano
panel-page-appearance = Aspetto
panel-page-behavior = Comportamento
panel-page-shader = Shader
panel-section-placement = Posizionamento
panel-section-size = Dimensione
panel-section-opacity = Opacità
panel-section-frame = Cornice
panel-section-colors = Colori
panel-section-font = Carattere
panel-section-slider = Cursore
panel-section-shader = Shader
panel-section-signals = Segnali
panel-section-slots = Slot
panel-awaiting-approval = In attesa di approvazione
panel-size-off = Disattivo
panel-locked = Bloccato
    .description = Blocca questo pannello perché non si possa trascinare né riordinare
panel-drag-anchor = Maniglia di trascinamento
    .description = Trascinare in un punto qualsiasi di questo pannello sposta la sua finestra, mentre i clic raggiungono ancora i suoi controlli; per layout senza decorazioni della finestra
panel-slot-controls = Controlli dello slot
    .description = Mostra i pulsanti d'angolo con cui questo pannello scambia e rimuove i pannelli che contiene
panel-min-width = Larghezza min.
    .description = Impedisce a un ridimensionamento di restringere questo pannello oltre questo valore
panel-max-width = Larghezza max.
    .description = Impedisce a questo pannello di allargarsi oltre questo valore
panel-min-height = Altezza min.
    .description = Impedisce a un ridimensionamento di abbassare questo pannello oltre questo valore
panel-max-height = Altezza max.
    .description = Impedisce a questo pannello di alzarsi oltre questo valore
panel-own-opacity = Opacità propria
    .description = Dai a questo pannello un'opacità della superficie propria invece di quella di tutta l'app
panel-surface-opacity = Opacità della superficie
    .description = Quanto è opaca la superficie di questo pannello
panel-margin = Margine
    .description = Lo spazio che questo pannello lascia fuori dalla cornice, per lato
panel-padding = Spaziatura interna
    .description = Lo spazio dentro il bordo di questo pannello, sul suo sfondo, per lato
panel-rounding = Arrotondamento
    .description = Quanto sono arrotondati gli angoli di questo pannello
panel-border = Bordo
    .description = La linea tracciata lungo ogni lato di questo pannello nel colore del bordo; 0 non ne traccia
panel-side-top = { $label } (in alto)
panel-side-right = { $label } (a destra)
panel-side-bottom = { $label } (in basso)
panel-side-left = { $label } (a sinistra)
panel-font = Carattere
    .description = Il carattere del pannello; quello predefinito segue il carattere dell'app
panel-font-size = Dimensione del testo
    .description = Quanto è grande il testo di questo pannello, in proporzione alla dimensione del carattere dell'app
panel-slider-rounding = Arrotondamento dei cursori
    .description = Quanto sono arrotondate le estremità dei cursori di questo pannello
panel-slider-knob = Pomello dei cursori
    .description = Mostra un pomello rotondo sui cursori di questo pannello
panel-surface-shader = Shader della superficie
    .description = Disegna uno shader sulla superficie di questo pannello
panel-run-when-idle = Attivo a riposo
    .description = Tieni lo shader in movimento quando non suona nulla
panel-shader-is-scene = Questo shader è una scena, quindi riempie il pannello invece di disegnarci sopra
    .description = Mostrato quando lo shader del pannello è una scena
panel-dock-back = Riaggancia
panel-pop-out = Sgancia
panel-close = Chiudi
panel-duplicate = Duplica
panel-reveal-in-browser = Mostra nel gestore file
panel-play-next = Riproduci dopo
panel-add-to-queue = Aggiungi alla coda
panel-add-to-playlist = Aggiungi alla playlist
panel-remove-bookmarks =
    { $count ->
        [one] Rimuovi segnalibro
        [many] Rimuovi { $count } segnalibri
       *[other] Rimuovi { $count } segnalibri
    }
panel-favourite-add = Aggiungi ai preferiti
panel-favourite-remove = Rimuovi dai preferiti
    .description = Togli i brani scelti dai preferiti
panel-copy = Copia
panel-copy-title = Copia il titolo
panel-copy-artist = Copia l'artista
panel-copy-album = Copia l'album
panel-copy-filename = Copia il nome del file
panel-copy-path = Copia il percorso
panel-copy-link = Copia il link
panel-open-in-browser = Apri nel browser
panel-link-missing = Non ha una pagina web
panel-link-failed = Impossibile ottenere il link
panel-catalog-custom-controls = Controlli personalizzati
panel-title-custom-controls = Controlli personalizzati
panel-controls-unconfigured = Non ancora configurato
panel-page-layout = Layout
panel-page-view = Vista
panel-page-content = Contenuto
panel-page-source = Fonte
panel-page-bindings = Associazioni
panel-page-emitters = Emettitori
panel-page-forces = Forze
panel-page-scene = Scena
panel-title-library = Libreria
panel-title-album-grid = Griglia di album
panel-catalog-album-carousel = Carosello di album
panel-catalog-artist-grid = Griglia di artisti
panel-catalog-biography = Biografia
panel-catalog-cover-art = Copertina
panel-catalog-drawer = Cassetto
panel-catalog-eq-widget = Widget dell'equalizzatore
panel-catalog-filter = Filtro
panel-catalog-folder-tree = Albero delle cartelle
panel-catalog-genre-grid = Griglia di generi
panel-catalog-health-widget = Widget della salute
panel-catalog-group-application = Applicazione
panel-catalog-group-arrangement = Disposizione
panel-catalog-group-catalogue = Catalogo
panel-catalog-group-controls = Controlli
panel-catalog-group-details = Dettagli
panel-catalog-group-experimental = Sperimentali
panel-catalog-group-plugins = Plugin
    .description = Pannelli forniti dai plugin
panel-catalog-group-visualizers = Visualizzazioni
panel-catalog-group-widgets = Widget
panel-catalog-history = Cronologia
panel-catalog-bookmarks = Segnalibri
panel-catalog-stations = Stazioni
panel-catalog-menu = Menu
panel-catalog-metadata = Metadati
panel-catalog-oscilloscope = Oscilloscopio
panel-catalog-overlay = Overlay
panel-catalog-particles = Particelle
panel-catalog-playlists = Playlist
panel-catalog-queue = Coda
panel-catalog-queue-widget = Widget della coda
panel-catalog-seek = Avanzamento
panel-catalog-slide = Diapositiva
panel-catalog-spectrogram = Spettrogramma
panel-catalog-spectrum = Spettro
panel-catalog-stats-widget = Widget delle statistiche
panel-catalog-status = Stato
panel-catalog-track-info = Info brano
panel-catalog-vu-meter = VU meter
panel-catalog-waveform = Forma d'onda
panel-catalog-window-controls = Controlli della finestra
panel-columns-description = Quali colonne del brano sono visibili
panel-headings = Intestazioni
    .description = L'aspetto delle intestazioni dell'elenco: disattivate, compatte o estese
panel-jump-to-playing = Vai al brano in riproduzione
panel-menu-display = Visualizzazione
panel-title-artists = Artisti
panel-title-genres = Generi
panel-title-oscilloscope = Oscilloscopio
panel-title-particles = Particelle
panel-title-playback = Riproduzione
panel-title-seek = Avanzamento
panel-title-shader = Shader
panel-title-spectrogram = Spettrogramma
panel-title-spectrum = Spettro
panel-title-theme-toggle = Cambio tema
    .description = Un pulsante che passa dal tema chiaro a quello scuro
panel-title-track-info = Info brano
panel-title-volume = Volume
panel-title-vu = VU meter
panel-title-waveform = Forma d'onda
panel-approve = Approva
    .description = Fidati di questa sorgente shader e lasciala eseguire
panel-turn-off = Disattiva
panel-new-playlist = Nuova playlist…
panel-edit-tags = Modifica tag…
panel-edit-cover = Modifica copertina…
panel-rename-files = Rinomina file…
panel-convert = Converti…
panel-catalog-drag-anchor = Maniglia di trascinamento
panel-catalog-spacer = Spaziatore
panel-title-art-view = Carosello di album
panel-title-artist-grid = Griglia di artisti
panel-title-genre-grid = Griglia di generi
panel-title-biography = Biografia
panel-title-cover-art = Copertina
panel-title-drag-anchor = Maniglia di trascinamento
panel-title-drawer = Cassetto
panel-title-eq-widget = Widget dell'equalizzatore
panel-title-filter = Filtro
panel-title-folder-tree = Albero delle cartelle
panel-title-group = Gruppo
panel-title-history = Cronologia
panel-title-lyrics = Testo
panel-title-menu = Menu
panel-title-metadata = Metadati
panel-title-output = Uscita
panel-title-overlay = Overlay
panel-title-playlists = Playlist
panel-title-queue = Coda
panel-title-queue-widget = Widget della coda
panel-title-search = Ricerca
panel-title-slide = Diapositiva
panel-title-spacer = Spaziatore
panel-title-stats-widget = Widget delle statistiche
panel-title-vu-meter = VU meter
panel-title-window-controls = Controlli della finestra
panel-title-bookmarks = Segnalibri
panel-title-health-widget = Widget della salute
panel-title-stations = Stazioni
panel-title-status = Stato
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Fonti esterne
    .description = Pannelli per sfogliare le fonti esterne
panel-title-source-browser = Fonti esterne
panel-stop-keeping = Non tenere più { $title }
panel-stop-keeping-failed = Impossibile smettere di tenere { $title }

## particles- (particelle)

particles-add-emitter = Aggiungi emettitore
particles-aim = Mira
particles-aim-fixed = Fissa
particles-aim-outward = Verso l'esterno
particles-burst = Raffica
particles-color = Colore
particles-cone = Cono
particles-direction = Direzione
    .description = Da che parte tira la gravità (0° in alto, 180° in basso)
particles-drag = Attrito
    .description = Quanto rapidamente le particelle rallentano muovendosi
particles-drift = Deriva
    .description = Quanto velocemente si muove la turbolenza stessa
particles-edit-emitters = Modifica emettitori
particles-emitter-label = Emettitore { $index }
particles-emitter-enabled = Attivo
particles-emitter-target = Bersaglio dell'emettitore
particles-emitters-empty = Ancora nessun emettitore. Aggiungine uno per avviare il campo.
particles-glow = Bagliore
    .description = Dà a ogni particella un alone morbido
particles-gravity = Gravità
particles-gravity-strength = Forza di gravità
    .description = Quanto la gravità attira le particelle nella direzione scelta
particles-height = Altezza
particles-hold-on-pause = Blocca in pausa
    .description = Congela la scena mentre la riproduzione è in pausa
particles-length = Lunghezza
    .description = Quanto è lunga la linea dell'emettitore, in proporzione al pannello
particles-lifetime = Durata di vita
particles-position-x = Posizione X
particles-position-y = Posizione Y
particles-radius = Raggio
particles-rate = Frequenza
particles-rotation = Rotazione
particles-round-particles = Particelle tonde
    .description = Disegna le particelle come punti invece che come quadrati
particles-scale = Scala
    .description = Quanto è grande un vortice della turbolenza
particles-section-emitters = Emettitori
particles-section-medium = Mezzo
particles-section-particles = Particelle
particles-shape = Forma
particles-shape-box = Scatola
particles-shape-line = Linea
particles-shape-point = Punto
particles-shape-ring = Anello
particles-size = Dimensione
particles-speed = Velocità
particles-trigger = Innesco
particles-trigger-continuous = Continuo
particles-turbulence = Turbolenza
particles-turbulence-drift = Deriva della turbolenza
particles-turbulence-scale = Scala della turbolenza
particles-turbulence-strength = Forza della turbolenza
    .description = Quanto forte la turbolenza che deriva spinge le particelle
particles-width = Larghezza
particles-preset-fountain = Fontana
particles-preset-snowfall = Nevicata
particles-preset-embers = Braci
particles-preset-starburst = Esplosione di stelle
particles-preset-swarm = Sciame

## pass- (passate)

pass-acoustic-body = Ogni brano viene decodificato e descritto da { $model }, così i brani simili si possono trovare e mescolare insieme. { $lands }
pass-acoustic-lands-database = Le descrizioni restano nel database della libreria; i file non vengono toccati.
pass-acoustic-lands-tags = Le descrizioni vengono scritte nei tag dei file oltre che nel database della libreria.
pass-acoustic-no-weights = { $model } non è ancora stato scaricato, quindi non c'è nulla con cui descrivere i brani. Scaricalo, o scegli un tuo file di pesi, nella pagina Modelli ML.
pass-acoustic-title =
    { $count ->
        [one] Analizzare { $count } brano?
        [many] Analizzare { $count } brani?
       *[other] Analizzare { $count } brani?
    }
pass-analyze = Analizza
pass-estimate-at = { $estimate } con { $workers_phrase }.
pass-estimate-button = Stima
pass-estimating = Stima in corso…
pass-measure = Misura
pass-no-estimate = Su questo computer non è ancora stato eseguito nulla, quindi non c'è una stima. Stima cronometra alcuni brani e ricava il resto da lì.
pass-replaygain-body = Ogni file viene decodificato e misurato perché suoni alla loudness del suo mastering. Gli album vengono misurati interi quando a tutti i loro brani manca un guadagno. { $lands }
pass-replaygain-lands-database = I guadagni restano nel database della libreria; i file non vengono toccati.
pass-replaygain-lands-tags = I guadagni vengono scritti nei tag dei file.
pass-replaygain-title =
    { $count ->
        [one] Misurare { $count } brano?
        [many] Misurare { $count } brani?
       *[other] Misurare { $count } brani?
    }
pass-tempo-body = Ogni brano senza tempo nei tag viene decodificato e ne viene misurato il battito. I tempi restano nel database della libreria; i file non vengono toccati.
pass-tempo-retry-body = I brani il cui battito non si è potuto misurare l'ultima volta vengono riprovati.
pass-tempo-retry-title =
    { $count ->
        [one] Riascoltare { $count } brano rifiutato?
        [many] Riascoltare { $count } brani rifiutati?
       *[other] Riascoltare { $count } brani rifiutati?
    }
pass-tempo-title =
    { $count ->
        [one] Trovare il tempo di { $count } brano?
        [many] Trovare il tempo di { $count } brani?
       *[other] Trovare il tempo di { $count } brani?
    }
pass-timing = Cronometraggio di alcuni brani…
pass-timing-failed = Impossibile cronometrare questa libreria: { $error }
pass-fill = Completa
pass-sortnames-body = Ogni artista viene cercato su MusicBrainz per la grafia latina con cui viene archiviato. Il servizio consente una richiesta al secondo, e questo detta il ritmo. Le risposte vanno nel database della libreria; i file non vengono mai toccati.
pass-sortnames-scope-all = Cerca anche i nomi già archiviati in caratteri latini
pass-romanize = Romanizza
pass-romanize-body = I nomi giapponesi, cinesi e coreani ricevono una lettura latina per l'ordinamento e la ricerca. Le letture vanno nel database della libreria; i file non vengono toccati.
pass-romanize-title =
    { $count ->
        [one] Trascrivere { $count } nome in lettere latine?
        [many] Trascrivere { $count } nomi in lettere latine?
       *[other] Trascrivere { $count } nomi in lettere latine?
    }
pass-romanize-skips-kanji = { $kanji } valori su { $total } sono kanji e verranno saltati finché non è installato il dizionario giapponese. Lo trovi in Impostazioni > Libreria.
pass-sortnames-title =
    { $count ->
        [one] Cercare { $count } artista?
        [many] Cercare { $count } artisti?
       *[other] Cercare { $count } artisti?
    }
pass-workers = Processi
    .description = Quanti brani vengono elaborati alla volta; di più finiscono prima ma affaticano di più il computer

## picker- (selettore)

picker-no-matches = Nessun risultato
    .description = Mostrato quando la ricerca nasconde ogni voce
picker-choose-folder = Scegli una cartella

## playback- (riproduzione)

playback-item-previous = Precedente
playback-item-seek-back = Indietro
playback-item-play = Riproduci
playback-item-seek-forward = Avanti
playback-item-next = Successivo
playback-item-stop = Stop
playback-item-volume = Volume
playback-item-loop = Ripetizione
playback-item-shuffle = Casuale
playback-item-continue = Continua
playback-item-crossfade = Dissolvenza incrociata
playback-item-random = A caso
playback-item-stop-after = Stop dopo
playback-item-ab-repeat = Ripetizione A-B
playback-item-favourite = Preferito
playback-item-rating = Valutazione
playback-sleep-15 = Ferma tra 15 minuti
playback-sleep-30 = Ferma tra 30 minuti
playback-sleep-60 = Ferma tra un'ora
playback-sleep-90 = Ferma tra 90 minuti
playback-sleep-off = Nessun timer di spegnimento
playback-sleep-off-remaining = Annulla il timer di spegnimento (mancano { $minutes } min)
playback-sleep-tip = Timer di spegnimento
playback-sleep-tip-remaining = Timer di spegnimento, mancano { $minutes } min
playback-buttons = Pulsanti
    .description = Trascina lungo la barra per riordinare; trascina tra le righe, o usa la x e il più di un chip, per nascondere e mostrare
playback-continue-down-list = Continua a suonare lungo l'elenco
playback-continue-off = Continua a suonare disattivato
playback-continue-weighted = Continua a suonare, prima i mai ascoltati
playback-crossfade-inside-albums = Dentro gli album
playback-crossfade-off = Dissolvenza incrociata disattivata
playback-crossfade-tip = Dissolvenza incrociata { $length }
playback-highlight-circle = Cerchio
playback-highlight-square = Quadrato
playback-hold-draw = { $tip }. Tieni premuto per scegliere un'estrazione
playback-hold-length = { $tip }. Tieni premuto per scegliere una durata
playback-ab-clear = Cancella A-B
playback-ab-set-a = Imposta A
playback-ab-set-b = Imposta B
playback-ab-tip-a = A a { $a }. Premi di nuovo per segnare B
playback-ab-tip-looping = Ripetizione da { $a } a { $b }
playback-ab-tip-off = Segna l'inizio di un passaggio da ripetere
playback-hold-order = { $tip }. Tieni premuto per scegliere un ordine
playback-loop-off = Ripetizione disattivata
playback-loop-queue = Ripeti la coda
playback-loop-track = Ripeti questo brano
playback-menu-ab-repeat = Pulsante Ripetizione A-B
playback-menu-continue = Pulsante Continua
playback-menu-crossfade = Pulsante Dissolvenza incrociata
playback-menu-favourite = Pulsante Preferito
playback-menu-random = Pulsante A caso
playback-menu-rating = Stelle di valutazione
playback-menu-stop = Pulsante Stop
playback-menu-stop-after = Pulsante Stop dopo
playback-menu-volume = Pulsante Volume
playback-pause = Pausa
playback-play-highlight = Evidenziazione in riproduzione
    .description = Il riempimento d'accento del pulsante di riproduzione: un cerchio, un quadrato morbido o nessuno
playback-random-tip-random = Riproduci un brano a caso
playback-random-tip-similar = Riproduci un brano simile a questo
playback-seek-back-tip = Indietro di 10 secondi
playback-seek-forward-tip = Avanti di 10 secondi
playback-shuffle-off = Casuale disattivato
playback-shuffle-on = Casuale attivo, ordine { $order }
playback-stop-after-armed = Stop dopo questo brano, armato
playback-stop-after-tip = Ferma dopo questo brano
playback-stop-tip = Ferma e scarica il brano
playback-volume-tip-muted = Riattiva l'audio, { $percent }%. Clic destro per il cursore
playback-volume-tip-unmuted = Disattiva l'audio, { $percent }%. Clic destro per il cursore
playback-preset-minimal = Minimale
playback-preset-practice = Esercizio
playback-preset-discovery = Scoperta

## player- (lettore)

player-stream-refused = Brano saltato: { $reason }
player-stream-unreachable = Impossibile raggiungere { $name }: { $reason }

## playlist- (playlist)

playlist-create-not-savable = Dai un nome alla playlist per salvarla
playlist-create-placeholder = Nome della playlist
playlist-create-rename-title = Rinomina la playlist
playlist-create-title = Nuova playlist
playlist-create-window-title = zyv - { $verb }

## playlists- (playlist)

playlists-art-description = La tessera con la copertina delle intestazioni estese
playlists-line-height-description = Una riga di intestazione; si disegna nelle righe che il blocco ha già, quindi ridurre una riga libera spazio invece di allungare il blocco
playlists-meta-line = Riga di informazioni
playlists-meta-line-description = Cosa mostra la seconda riga sotto, allo stesso modo
playlists-name-line = Riga del nome
playlists-name-line-description = Cosa mostra la prima riga dell'intestazione, da sinistra a destra; uno spaziatore o un divisore separa i lati
playlists-columns = Quali colonne del brano sono visibili accanto al titolo
playlists-delete = Elimina la playlist
playlists-edit-query = Modifica la query…
playlists-empty = Ancora nessuna playlist; aggiungi dei brani o usa Nuova playlist
playlists-export-tooltip = Esporta la playlist
playlists-export-failed = Impossibile salvare il file: { $reason }
playlists-headings = Intestazioni
    .description = L'aspetto delle intestazioni delle playlist
playlists-import-tooltip = Importa una playlist
playlists-import = Importa playlist…
playlists-imported-fallback = Importata
playlists-new = Nuova playlist…
playlists-new-smart = Nuova playlist intelligente…
playlists-refuse-drag-out = I brani di una playlist intelligente non si possono trascinare fuori
playlists-refuse-edit-query = Modifica la query per cambiare il contenuto di una playlist intelligente
playlists-refuse-smart-source = Una playlist intelligente prende i brani dalla sua query
playlists-remove =
    { $count ->
        [one] Rimuovi dalla playlist
        [many] Rimuovi { $count } brani dalla playlist
       *[other] Rimuovi { $count } brani dalla playlist
    }
playlists-rename = Rinomina…
playlists-reverse-tooltip = Inverti l'ordine
playlists-title = Playlist
playlists-preset-albums = Album
playlists-preset-classic = Classico
playlists-preset-covers = Copertine
playlists-preset-minimal = Minimale

## plugin- (plugin)

plugin-action-run = Esegui
plugin-action-done = { $action } completata
plugin-action-failed = { $action } non riuscita
plugin-action-stopped = { $action } interrotta
plugin-action-show-in-folder = Mostra nella cartella
plugin-action-open-link = Apri il link
plugin-action-by-client = { $action }, eseguita da un client MCP

## position- (posizione)

position-bound-streaming = Non disponibile durante lo streaming

## preset- (preset)

preset-save = Salva preset
preset-save-name = Nome del preset
preset-save-replaces = Sostituisce il preset che questa area di lavoro chiama già { $name }
preset-save-hint-after = per salvare
preset-back-from = Riaggiungilo da
preset-back-add-panel = Aggiungi pannello
preset-back-then = poi
preset-back-presets = Preset
preset-back-tail = in qualsiasi menu di pannello. I preset appartengono solo a questa area di lavoro; un'altra area di lavoro non li avrà.
preset-back-tail-global = in qualsiasi menu di pannello. I preset globali compaiono in ogni area di lavoro.
preset-group-builtin = Integrati
preset-group-global = Globali
preset-group-workspace = Questa area di lavoro
preset-group-other = Da { $workspace }
preset-none-for-kind = Ancora nessun preset per questo pannello
preset-reset = Reimposta
preset-save-scope = Salva in
    .description = I preset globali compaiono in ogni area di lavoro e portano con sé i loro shader
preset-scope-workspace = Questa area di lavoro
preset-scope-global = Globale
preset-save-replaces-global = Sostituisce il preset globale che si chiama già { $name }

## query- (query)

query-search = Ricerca
query-search-box = Casella di ricerca
    .description = Mostra la casella di ricerca; la query vale solo finché è visibile
query-source = Fonte della ricerca
    .description = Segui la query condivisa, filtra con la casella propria di questo pannello, o mostra ciò che un altro pannello ha selezionato
query-source-shared = Condivisa
query-source-own = Propria
query-source-selection = Selezione
query-show-search-box = Mostra la casella di ricerca
    .description = Mostra la casella di ricerca propria del pannello
query-own-query = Query propria
query-shared-query = Query condivisa

## queue- (coda)

queue-clear = Svuota la coda
queue-empty = La coda è vuota
queue-headings = Intestazioni
    .description = L'aspetto delle intestazioni della coda
queue-play-now = Riproduci ora
    .description = Riproduci ora questa voce
queue-remove =
    { $count ->
        [one] Rimuovi dalla coda
        [many] Rimuovi { $count } brani dalla coda
       *[other] Rimuovi { $count } brani dalla coda
    }
queue-title = Coda
queue-preset-albums = Album
queue-preset-detailed = Dettagliata
queue-widget-always-modal = Apri sempre come finestra modale
    .description = Apri la coda in una finestra modale ogni volta, invece di passare a un pannello della coda già aperto
queue-widget-clear-queue = Svuota la coda
queue-widget-more = +{ $count } altri
queue-widget-open-on-click = Apri la coda al clic
    .description = Un clic sul widget porta a un pannello della coda aperto, o apre la coda in una finestra se non ce n'è nessuno
queue-widget-section-click = Clic
queue-widget-title = Widget della coda
queue-widget-up-next = A seguire

## quick- (riproduzione rapida)

quick-play-comfortable-rows = Righe spaziose
    .description = Dai più altezza a ogni risultato
quick-play-cover = Copertina
    .description = Mostra una miniatura della copertina a sinistra di ogni risultato
quick-play-duration = Durata
    .description = Mostra la durata di ogni risultato a destra
quick-play-search-placeholder = Cerca nella libreria
quick-play-subtitle = Sottotitolo
    .description = Mostra l'artista e l'album sotto ogni risultato
quick-play-syntax-absent = Righe senza alcun valore
    .example = -year
quick-play-syntax-exclude = Tutto tranne i risultati
    .example = -genre:rock
quick-play-syntax-field = Fissa un campo; metti tra virgolette un valore con spazi
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Cerca in titolo, artista, artista album, album o genere
    .example = cobalt fox
quick-play-syntax-numeric = Confronta un numero; plays:0 e added:<90d funzionano allo stesso modo
    .example = rating:>=4
quick-play-syntax-title = Sintassi di ricerca
quick-play-syntax-year = Cifre, quindi un prefisso copre l'intero decennio
    .example = year:199
quick-play-tag-album = Album
quick-play-tag-artist = Artista

## route- (collegamenti)

route-header = Collegamento
route-signal = Segnale
    .description = Quale segnale condiviso segue questo percorso; regolarlo qui regola ogni percorso che lo usa
route-new-signal = Nuovo segnale
route-shared-note = Condiviso da ogni collegamento su questo segnale
route-signal-gone = Il segnale di questo collegamento non c'è più; la manopola mantiene il valore del cursore finché non se ne sceglie un altro qui sopra.
route-range-note = Intervallo solo per questo parametro
route-quiet = Piano
    .description = Cosa indica la manopola nel silenzio, in proporzione alla sua impostazione
route-loud = Forte
    .description = Cosa indica a pieno segnale; 100% è il valore della manopola stessa, sotto Piano modula verso il basso
route-slot = Slot
    .description = Quale dei sedici slot di segnale dello shader riempie questo percorso
route-slot-quiet-description = Cosa indica lo slot nel silenzio
route-slot-loud-description = Cosa indica a pieno segnale; sotto Piano lo slot va all'indietro
route-slot-signal-description = Quale segnale condiviso segue questo collegamento
route-slot-signal-gone = Il segnale di questo collegamento non c'è più; lo slot indica zero finché non se ne sceglie un altro.
route-add = Aggiungi collegamento
    .description = Collega questo slot a un segnale
route-unrouted = Non collegato
route-nothing-routed = Nessun collegamento: ogni slot legge zero finché un collegamento non gli fornisce un segnale. Uno shader può dare un nome ai suoi slot con commenti `// @slot 0: bass` e i nomi compaiono qui.
route-all-slots-routed = Tutti e sedici gli slot sono collegati. Sposta un collegamento altrove o eliminalo per aggiungerne un altro.
route-pick-slot = Scegli uno slot
route-pick-signal = Scegli un segnale
route-no-signal = nessun segnale
route-no-signals-yet = Non ci sono ancora segnali da seguire. Creane uno e comparirà qui; fino ad allora lo slot indica zero.
route-open-signals = Apri i segnali
route-create-signal = Crea nuovo segnale

## search- (ricerca)

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Ricerca avanzata
search-chips-below = Sotto
search-chips-inline = In linea
search-filter-chips = Chip dei filtri
search-placeholder = Cerca nella libreria

## seek- (barra di avanzamento)

seek-item-elapsed = Trascorso
seek-item-strip = Barra
seek-item-ending = Fine
seek-item-duration = Durata
seek-ending = Fine
    .description = Conta alla rovescia il tempo rimanente o mostra la durata intera
seek-ending-remaining = Rimanente
seek-ending-total = Totale
seek-playhead = Testina
    .description = Occupa tutta l'altezza della barra, aderisce alla linea o si nasconde
seek-playhead-full = Piena
seek-playhead-line = Linea
seek-playhead-max-height = Altezza max. della testina
    .description = Limita l'indicatore pieno, centrato sulla linea; 0 riempie il pannello
seek-playhead-off = Disattivata
seek-playhead-width = Larghezza della testina
    .description = La larghezza dell'indicatore di posizione in movimento
seek-rounding = Arrotondamento
    .description = Il raggio degli angoli della linea, fino a una pillola a metà dello spessore
seek-scrobble-marker = Segno dello scrobble
    .description = Una linea sottile dove il brano conta come inviato a Last.fm
seek-bookmarks = Segnalibri
    .description = I segnalibri del brano in riproduzione come frecce sotto la linea: clic per saltarci, clic destro per modificarlo
seek-show-timings = Mostra i tempi
seek-dash-length = Lunghezza dei trattini
    .description = La lunghezza del trattino dell'attacco, seguito da uno spazio uguale
seek-lead-in = Anticipo del buffer
    .description = Come si disegna la parte del buffer di una stazione non ancora riempita, il tratto a sinistra del nastro
seek-lead-in-dashed = Tratteggiato
seek-lead-in-faint = Tenue
seek-lead-in-hidden = Nascosto
seek-lead-in-sweep = Scorrimento dell'anticipo
    .description = Una sfumatura che scorre lungo la parte non ancora riempita, come in una barra di caricamento
seek-section-live = Diretta
seek-thickness = Spessore
    .description = L'altezza della linea del brano
seek-preset-hairline = Filo
seek-preset-stacked = Impilato
seek-preset-pill = Pillola

## settings- (impostazioni)

settings-language = Lingua
    .description = La lingua di ogni finestra, menu e messaggio
    .keywords = traduzione lingua localizzazione impostazioni locali
settings-language-system = (Lingua del sistema)
settings-language-search = Cerca lingue
    .description = Scrivi per restringere l'elenco delle lingue
settings-window-title = zyv - Impostazioni
settings-search-no-matches = Nulla corrisponde a “{ $text }”
    .description = Mostrato quando nessuna impostazione corrisponde alla ricerca
settings-search-scope = Cerca solo nella pagina aperta
    .description = Limita la ricerca alla pagina aperta
settings-page-appearance = Aspetto
settings-page-application = Applicazione
settings-page-audio = Audio
settings-page-development = Sviluppo
settings-page-integrations = Integrazioni
settings-page-keymap = Scorciatoie
settings-page-library = Libreria
settings-page-mcp = MCP
settings-page-ml-models = Modelli di ML
settings-page-playback = Riproduzione
settings-page-plugins = Plugin
settings-page-providers = Fornitori
settings-page-radio = Radio
settings-page-shader = Shader
settings-page-storage = Spazio
settings-page-workspace = Area di lavoro
settings-appearance-backdrop-all-windows = Tutte le finestre
    .description = Lascia trasparire lo sfondo anche nelle finestre secondarie, non solo in quella principale
settings-appearance-backdrop-strength = Intensità dello sfondo
    .description = Quanto traspare lo sfondo del desktop dietro i pannelli
settings-appearance-milkdrop-beat-sensitivity = Sensibilità al battito
    .description = Quanto facilmente lo sfondo sente un battito; valori più alti reagiscono a colpi più leggeri
settings-appearance-milkdrop-color = Colore
    .description = Da dove lo sfondo prende i colori: dal preset, dal tema, dalla tavolozza o dalla copertina in riproduzione
settings-appearance-milkdrop-duration = Durata dei preset
    .description = Quanto dura ogni preset prima che lo sfondo passi al successivo
settings-appearance-milkdrop-enabled = Sfondo Milkdrop
    .description = Disegna una visualizzazione Milkdrop dietro l'intera finestra mentre suona la musica
settings-appearance-milkdrop-error-title = Lo sfondo Milkdrop non è riuscito ad avviarsi
settings-appearance-milkdrop-fade-duration = Durata della dissolvenza
    .description = Quanto impiega lo sfondo a sparire in pausa o stop e a ricomparire alla riproduzione
settings-appearance-milkdrop-flip-horizontal = Capovolgi in orizzontale
    .description = Specchia lo sfondo da sinistra a destra
settings-appearance-milkdrop-flip-vertical = Capovolgi in verticale
    .description = Specchia lo sfondo dall'alto in basso
settings-appearance-milkdrop-fps = Frequenza dei fotogrammi
    .description = Quanti fotogrammi al secondo disegna lo sfondo; frequenze più basse costano meno
    .keywords = frequenza fotogrammi fps fluidità framerate
settings-appearance-milkdrop-hard-cuts = Tagli netti
    .description = Lascia che un battito forte passi subito al preset successivo
settings-appearance-milkdrop-idle = A riposo
    .description = Cosa fa lo sfondo mentre la riproduzione è in pausa o ferma
settings-appearance-milkdrop-locked = Blocca il preset
    .description = Resta sul preset mostrato ora invece di passare oltre
settings-appearance-milkdrop-preset = Preset
    .description = Il preset che lo sfondo mostra ora; scegline un altro o segnalo come preferito
settings-appearance-milkdrop-rotation = Rotazione
    .description = Quali preset scorrono Successivo, Precedente e il cambio temporizzato
settings-appearance-milkdrop-scale = Scala di rendering
    .description = La risoluzione a cui lo sfondo viene disegnato, in proporzione alla finestra; più bassa costa meno
settings-appearance-milkdrop-strength = Intensità
    .description = Quanto è opaco lo sfondo sopra lo sfondo della finestra
settings-appearance-border = Bordo
    .description = Lo spessore del bordo che ogni pannello eredita, per lato
settings-appearance-chrome-side = Lato dei pulsanti della finestra
    .description = A quale estremità della barra del titolo di zyv stanno i pulsanti; disegnata dove il compositor non decora una finestra, e sulle finestre secondarie senza cornice
settings-appearance-chrome-side-left = Sinistra
    .description = Metti i pulsanti della finestra all'estremità sinistra della barra del titolo
settings-appearance-chrome-side-right = Destra
    .description = Metti i pulsanti della finestra all'estremità destra della barra del titolo
settings-appearance-chrome-style = Stile dei pulsanti della finestra
    .description = Come si disegnano i pulsanti della barra del titolo di zyv; disegnata dove il compositor non decora una finestra, e sulle finestre secondarie senza cornice
settings-appearance-cjk-fonts-note = Il testo cinese, giapponese e coreano ripiega su un carattere lento. Installa un pacchetto di caratteri CJK: fonts-noto-cjk su Debian e Ubuntu, google-noto-sans-cjk-fonts su Fedora, noto-fonts-cjk su Arch, noto-sans-cjk-fonts su openSUSE
settings-appearance-cjk-fonts-title = Nessun carattere CJK di peso normale trovato
settings-appearance-colors-locked-note = I colori dal brano sono attivi, quindi il brano in riproduzione determina questi colori e l'esportazione li salva. Disattivali qui sopra per modificarli
settings-appearance-design-mode = Modalità progettazione
    .description = Sblocca il layout per spostare, dividere e riordinare i pannelli
settings-appearance-font = Carattere
    .description = Il carattere di tutto il testo del programma
settings-appearance-font-size = Dimensione del testo
    .description = La dimensione di base del testo, da cui ogni finestra si adatta
    .keywords = testo scala zoom dimensione carattere
settings-appearance-hide-menubar = Nascondi la barra dei menu
    .description = Nascondi la barra dei menu; premi Alt per farla tornare
settings-appearance-inverse-from-dark = Inverso del tema scuro
    .description = Ricava la tavolozza di questo tema dai colori del tema scuro
settings-appearance-inverse-from-light = Inverso del tema chiaro
    .description = Ricava la tavolozza di questo tema dai colori del tema chiaro
settings-appearance-keep-theme = Mantieni il tema
    .description = Non lasciare che i colori dal brano cambino tra tema chiaro e scuro
settings-appearance-margin = Margine
    .description = Lo spazio che ogni pannello lascia fuori dalla cornice, per lato
settings-appearance-os-decorations = Decorazioni del sistema
    .description = Usa la barra del titolo e la cornice della finestra del desktop
settings-appearance-bare-child-windows = Finestre secondarie essenziali
    .description = Apri le finestre secondarie, come impostazioni e pannelli sganciati, senza barra del titolo
settings-appearance-child-titlebar = Barra del titolo delle finestre secondarie
    .description = Dai alle finestre secondarie essenziali una barra del titolo sottile con un pulsante di chiusura
settings-appearance-padding = Spaziatura interna
    .description = Lo spazio che ogni pannello lascia tra la cornice e il contenuto, per lato
settings-appearance-palette-export = Esporta
    .description = Salva i colori mostrati qui in un file di tavolozza
settings-appearance-palette-import = Importa
    .description = Carica un file di tavolozza nel tema in modifica
settings-appearance-panel-seams = Giunture dei pannelli
    .description = Disegna divisori sottili tra pannelli vicini
settings-appearance-resize-border = Bordo di ridimensionamento
    .description = Permetti di ridimensionare le finestre essenziali trascinandone i bordi
settings-appearance-rounding = Arrotondamento
    .description = Quanto sono arrotondati gli angoli di ogni pannello
settings-appearance-section-colors = Colori
    .description = La tavolozza del tema in uso, colore per colore
settings-appearance-section-frame = Cornice
    .description = Margini, spaziature interne, bordi e arrotondamento che ogni pannello eredita
settings-appearance-section-interface = Interfaccia
    .description = Menu, pulsanti della finestra e barre del titolo
settings-appearance-section-milkdrop = Sfondo Milkdrop
    .description = Una visualizzazione Milkdrop disegnata dietro l'intero programma mentre suona la musica
settings-appearance-section-theming = Temi
    .description = Chiaro o scuro, e se la copertina in riproduzione tinge i colori
settings-appearance-section-transparency = Trasparenza
    .description = Quanto del desktop traspare attraverso la finestra
settings-appearance-section-typography = Tipografia
    .description = Il carattere e la dimensione del testo dell'intero programma
settings-appearance-slider-knob = Pomello dei cursori
    .description = Mostra un pomello rotondo sui cursori
settings-appearance-slider-rounding = Arrotondamento dei cursori
    .description = Quanto sono arrotondate le estremità delle guide dei cursori
settings-appearance-song-theming = Colori dal brano
    .description = Tingi i colori d'accento con la copertina del brano in riproduzione
settings-appearance-surface-opacity = Opacità delle superfici
    .description = Quanto sono opache le superfici dei pannelli
settings-appearance-theme = Tema
    .description = Scuro, chiaro o come il sistema. La tavolozza mostrata dall'app è quella su cui lavora l'editor dei colori
    .keywords = scuro chiaro modalità colori tema
settings-appearance-theme-dark = Scuro
    .description = Usa sempre la tavolozza scura
settings-appearance-theme-light = Chiaro
    .description = Usa sempre la tavolozza chiara
settings-appearance-theme-system = Sistema
    .description = Segui l'impostazione chiara o scura del desktop
settings-application-check-updates = Cerca aggiornamenti
    .description = Cerca una nuova versione di zyv all'avvio
settings-application-prerelease-updates = Includi le release candidate
    .description = Offri le release candidate, le anteprime pubblicate prima di un rilascio per essere provate; una build candidate vede comunque sempre la successiva
settings-application-download-updates = Scarica gli aggiornamenti
    .description = Scarica una nuova versione in background così è pronta da installare
settings-application-enable-ai = Attiva le funzioni di IA
    .description = Attiva il supporto MCP e i download dei modelli; le loro pagine si aggiungono alla barra laterale
settings-application-lock-panel-resize = Blocca le dimensioni dei pannelli
    .description = Impedisci di trascinare le giunture tra i pannelli
settings-application-menu-entry = Voce nel menu delle app
    .description = Una voce di avvio e le associazioni dei file per questa AppImage, sempre puntate su dove si trova il file
settings-application-portable-copying = Copia dei dati…
    .description = Mostrato mentre i dati si spostano tra la cartella portatile e quella consueta
settings-application-portable-mode = Modalità portatile
    .description = Tieni impostazioni, libreria e cache in una cartella zyv-data accanto all'eseguibile, così il lettore si sposta con i suoi dati. Disattivarla torna alla cartella di sistema e lascia zyv-data dov'è
settings-application-portable-not-writable = La cartella dell'app non è scrivibile
    .description = Mostrato quando la modalità portatile non si può attivare perché la cartella del programma è in sola lettura
settings-application-portable-restart-note = Vale dal prossimo avvio; questa esecuzione resta sulla cartella attuale
settings-application-remain-in-tray = Resta nell'area di notifica
    .description = Chiudendo la finestra zyv continua a suonare nell'area di notifica
settings-application-mini-on-top = Mini lettore in primo piano
    .description = Tieni il mini lettore sopra le altre finestre
settings-application-section-ai = IA
    .description = Supporto MCP e download dei modelli
settings-application-section-control-socket = Socket di controllo
    .description = Il socket locale che altri programmi usano per comandare zyv
settings-application-section-data = Dati
    .description = Dove zyv tiene le impostazioni e la libreria
settings-application-section-desktop = Desktop
    .description = Come questa AppImage si inserisce nel desktop
settings-application-section-layout = Layout
    .description = Come si comportano i pannelli del layout
settings-application-section-startup = Avvio
    .description = Cosa controlla zyv all'avvio
settings-application-section-window = Finestra
    .description = Come si comportano la finestra principale e quella mini
settings-application-socket-path = Percorso del socket
    .description = Il percorso del socket di controllo; altri programmi si collegano qui per comandare zyv
settings-audio-broadcast-bitrate = Bitrate
    .description = Quanto spende l'encoder MP3 per ogni secondo di stream
settings-audio-broadcast-enable = Trasmetti su Icecast
    .description = Invia ciò che suona a un server Icecast come stream in diretta
settings-audio-broadcast-host-placeholder = host icecast
settings-audio-broadcast-login = Credenziali della sorgente
    .description = Il nome utente e la password della sorgente che il server si aspetta
settings-audio-broadcast-mount = Punto di mount
    .description = Il punto di mount su cui si sintonizzano gli ascoltatori, e il nome che lo stream annuncia
settings-audio-broadcast-name-placeholder = Nome dello stream
settings-audio-broadcast-password-placeholder = Password della sorgente
settings-audio-broadcast-port-invalid = { $text } non è un numero di porta da 0 a 65535, quindi il server si raggiunge sulla 8000
settings-audio-broadcast-server = Server
    .description = Il nome host e la porta del server Icecast
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Dissolvenza incrociata
    .description = Quanto dura la dissolvenza da un brano al successivo; zero li riproduce senza pause
settings-audio-equalizer-note = Modella il suono con le bande dell'equalizzatore, dai bassi agli acuti
settings-audio-exclusive-mode = Modalità esclusiva
    .description = Riserva il dispositivo di uscita solo a zyv, così nient'altro mixa o ricampiona il suono
settings-audio-fade-inside-albums = Dissolvenza dentro gli album
    .description = Fai la dissolvenza incrociata anche tra brani dello stesso album, invece di riprodurli senza pause
    .keywords = dissolvenza incrociata senza pause transizione gapless
settings-audio-open-equalizer = Apri l'equalizzatore
    .description = Apri la finestra dell'equalizzatore
settings-audio-output-buffer = Buffer di uscita
    .description = Quanto audio viene accodato per il dispositivo; buffer più grandi evitano interruzioni, quelli più piccoli rispondono prima
settings-audio-output-buffer-default = Predefinito (10 ms)
    .description = Lascia che l'uscita usi il suo periodo abituale di 10 ms
settings-audio-output-device = Dispositivo
    .description = Il dispositivo attraverso cui suona zyv
    .description-default = Il predefinito di sistema segue l'impostazione del desktop
    .description-linux = La modalità esclusiva prende una scheda direttamente dal kernel, quindi l'elenco mostra schede audio invece delle uscite del desktop. Bluetooth e gli altri dispositivi di un server audio non hanno una scheda da prendere e compaiono solo con la modalità esclusiva disattivata
    .description-other = L'uscita esclusiva richiede l'accesso diretto a una scheda audio, che questo sistema non offre; l'elenco mostra le uscite del desktop
settings-audio-output-device-system-default = Predefinito di sistema
    .description = Suona attraverso il dispositivo impostato nel desktop
settings-audio-output-experimental-badge = Sperimentale
    .description = Indica un'opzione di uscita che potrebbe non funzionare su ogni dispositivo
settings-audio-output-experimental-tooltip = Questa opzione è ancora sperimentale e potrebbe non funzionare con ogni dispositivo
settings-audio-output-format = Formato di uscita
    .description = Il formato dei campioni inviato al dispositivo
settings-audio-output-format-f32 = Virgola mobile a 32 bit
settings-audio-output-format-s16 = Intero a 16 bit
settings-audio-output-format-s32 = Intero a 32 bit
settings-audio-output-format-widest = Il più ampio accettato dal dispositivo
settings-audio-output-issue-tooltip = L'uscita ha segnalato un problema; vedi lo stato qui sopra
settings-audio-output-mode-exclusive = Esclusiva
settings-audio-output-mode-shared = Condivisa
settings-audio-output-not-built = Non disponibile in questa build
    .description = Mostrato quando questa build di zyv non supporta l'uscita scelta
settings-audio-output-rate-follow = Segui il file
    .description = Invia ogni brano alla sua frequenza di campionamento, senza ricampionamento
settings-audio-output-sample-rate = Frequenza di campionamento
    .description = La frequenza a cui lavora il dispositivo; i brani ad altre frequenze vengono ricampionati
settings-audio-output-status-error-hint = Scegli un altro dispositivo o disattiva la modalità esclusiva
settings-audio-output-status-error-title = Nessuna uscita
settings-audio-output-status-idle-hint = L'uscita si apre all'inizio della riproduzione
settings-audio-output-status-idle-title = Nessuna riproduzione
settings-audio-replaygain-level-by = Livella per
    .description = Uniforma la loudness per brano, per album o per niente
settings-audio-replaygain-measure-missing-button = Misura i mancanti
    .description = Misura i brani che non hanno ancora valori ReplayGain
settings-audio-replaygain-measure-new = Misura i nuovi file
    .description = Misura la loudness dei file appena entrano nella libreria
settings-audio-replaygain-measuring-progress = Misurazione { $done } di { $total }
    .description = A che punto è la misurazione della loudness
settings-audio-replaygain-measuring-start = Avvio della misurazione…
    .description = Mostrato mentre la misurazione conta i brani da misurare
settings-audio-replaygain-mode-album = Album
settings-audio-replaygain-mode-off = Disattivo
settings-audio-replaygain-mode-track = Brano
settings-audio-replaygain-preamp = Preamplificazione
    .description = Guadagno aggiuntivo sopra la correzione ReplayGain
    .keywords = guadagno loudness volume amplificazione preamp
settings-audio-replaygain-save = Salva i guadagni misurati
    .description = Dove vanno i guadagni misurati: nel database della libreria o nei tag dei file
settings-audio-replaygain-status-measured = Tutti i { $total } brani hanno un guadagno; { $measured } sono stati misurati
settings-audio-replaygain-status-tagged = Tutti i { $total } brani hanno un guadagno dai loro tag
settings-audio-replaygain-untagged = File senza tag
    .description = Il guadagno applicato ai brani che non hanno valori ReplayGain
settings-audio-section-broadcast = Trasmissione
    .description = Trasmetti ciò che suona a un server Icecast
settings-audio-section-equalizer = Equalizzatore
    .description = Correzione del timbro sulle bande di frequenza
settings-audio-section-output = Uscita
    .description = Il dispositivo, il formato e la frequenza con cui suona zyv
settings-audio-section-playback = Riproduzione
    .description = Trasporto, dissolvenza incrociata e riproduzione senza pause
settings-audio-section-replaygain = ReplayGain
    .description = Livellamento della loudness dai guadagni misurati
settings-audio-transport = Trasporto
    .description = Da qui riproduci, metti in pausa, ti sposti e scegli un brano a caso
settings-integrations-discord-enable = Attiva la Rich Presence
    .description = Mostra cosa stai ascoltando sul tuo profilo Discord
settings-integrations-discord-first-line = Prima riga
    .description = Lo schema della prima riga dello stato, ad esempio il titolo
settings-integrations-discord-hover-line = Suggerimento della copertina
    .description = Lo schema del testo mostrato passando sopra la copertina
settings-integrations-discord-line-off = Vuota, quindi la scheda omette questa riga
settings-integrations-discord-line-preview = Anteprima: { $line }
    .description = Come si legge la riga per il brano in riproduzione
settings-integrations-discord-second-line = Seconda riga
    .description = Lo schema della seconda riga dello stato, ad esempio artista e album
settings-integrations-discord-show-lastfm = Mostra il pulsante Last.fm
    .description = Aggiungi un pulsante che porta al brano su Last.fm
settings-integrations-discord-show-youtube = Mostra il pulsante YouTube
    .description = Aggiungi un pulsante che cerca il brano su YouTube
settings-integrations-discord-status-line = Riga di stato
settings-integrations-discord-status-line-app = Nome dell'app
settings-integrations-discord-status-line-first = Prima riga
settings-integrations-discord-status-line-second = Seconda riga
settings-integrations-ffmpeg-binary = Eseguibile FFmpeg
    .description = Il programma ffmpeg usato per convertire i brani; lascia vuoto per usare quello nel percorso
settings-integrations-ffmpeg-fail-note = Controlla il percorso, o installa ffmpeg dai pacchetti della tua distribuzione
settings-integrations-ffmpeg-fail-title = ffmpeg non è partito
settings-integrations-ffmpeg-missing-note = Per convertire i brani serve ffmpeg. Installalo dai pacchetti della tua distribuzione, o indicane il percorso qui sopra
settings-integrations-ffmpeg-missing-note-flatpak = Per convertire i brani serve ffmpeg. Metti un eseguibile ffmpeg nella cartella dei dati di zyv e indicane il percorso qui sopra
settings-integrations-ffmpeg-missing-title = ffmpeg non è installato
settings-integrations-ffmpeg-ok-note = ffmpeg funziona; i brani si possono convertire
settings-integrations-ffmpeg-reveal = Mostra la cartella dei dati
    .description = Apri la cartella dei dati di zyv, dove va un eseguibile ffmpeg incluso
settings-integrations-ffmpeg-test = Prova
    .description = Esegui una volta l'eseguibile ffmpeg per verificare che funzioni
settings-integrations-lastfm-api-key-row = Chiave API
    .description = La chiave API della tua applicazione Last.fm, usata al posto di quella integrata
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } cuore
        [many] { $n } cuori
       *[other] { $n } cuori
    }
    .description = Un numero di brani amati
settings-integrations-lastfm-import-loved = Importa i brani amati
    .description = Segna come preferiti nella libreria i brani che hai amato su Last.fm
settings-integrations-lastfm-import-plays = Importa i conteggi di ascolto
    .description = Aggiungi i tuoi conteggi di ascolto di Last.fm alla cronologia di ascolto della libreria
settings-integrations-lastfm-import-plays-button = Importa gli ascolti
    .description = Avvia l'importazione dei conteggi di ascolto da Last.fm
settings-integrations-lastfm-intro-builtin = Collega il tuo account Last.fm: autorizza zyv nel browser e i brani ascoltati verranno inviati tramite scrobbling
    .description = Come funziona il collegamento a Last.fm
settings-integrations-lastfm-intro-custom = Collega il tuo account Last.fm con la tua chiave API e il tuo secret: autorizza zyv nel browser e i brani ascoltati verranno inviati tramite scrobbling
    .description = Come funziona il collegamento a Last.fm con la tua chiave API
settings-integrations-lastfm-key-placeholder = Chiave API
settings-integrations-lastfm-love-failed = L'ultimo non è riuscito: { $error }
settings-integrations-lastfm-love-pending = In attesa di invio: { $hearts }
    .description = Brani amati non ancora inviati a Last.fm
settings-integrations-lastfm-love-pending-failed = In attesa di invio: { $hearts }, ultimo tentativo: { $error }
settings-integrations-lastfm-secret-placeholder = Secret condiviso
settings-integrations-lastfm-secret-row = Secret condiviso
    .description = Il secret condiviso della tua applicazione Last.fm
settings-integrations-lastfm-status-elsewhere = Collegato su un'altra installazione di zyv; ognuna si autorizza con la propria identità API, quindi collega anche questa
settings-integrations-librefm-intro = Collega il tuo account Libre.fm: autorizza zyv nel browser e i brani ascoltati verranno inviati tramite scrobbling una volta superata la soglia
    .description = Come funziona il collegamento a Libre.fm
settings-integrations-listenbrainz-get-token = Ottieni token
    .description = Apri la pagina delle impostazioni di ListenBrainz dove si trova il tuo token utente
settings-integrations-listenbrainz-intro = Incolla il token utente dalla tua pagina delle impostazioni di ListenBrainz; gli ascolti vengono inviati quando una riproduzione supera la soglia
    .description = Come funziona il collegamento a ListenBrainz
settings-integrations-listenbrainz-token-placeholder = Token
settings-integrations-listenbrainz-token-row = Token utente
    .description = Il token utente che permette a zyv di inviare ascolti al tuo account ListenBrainz
settings-integrations-love-favourites = Ama i preferiti
    .description = Ama un brano su Last.fm quando lo segni come preferito, e togli l'amore quando lo togli dai preferiti
settings-integrations-scrobble-connect = Collega
    .description = Autorizza zyv nel browser
settings-integrations-scrobble-disconnect = Scollega
    .description = Dimentica l'account; non gli viene più inviato nulla
settings-integrations-scrobble-finish-connecting = Completa il collegamento
    .description = Completa dopo aver autorizzato zyv nel browser
settings-integrations-scrobble-reconnect = Ricollega
    .description = Autorizza di nuovo zyv nel browser
settings-integrations-scrobble-status-checking = Verifica del token
settings-integrations-scrobble-status-confirming = Conferma…
settings-integrations-scrobble-status-connected = Collegato come { $username }
settings-integrations-scrobble-status-failed = Collegamento non riuscito: { $error }
settings-integrations-scrobble-status-invalid = { $service } ha rifiutato questo token
settings-integrations-scrobble-status-not-connected = Non collegato
settings-integrations-scrobble-status-rejected = { $service } ha rifiutato la sessione; collegati di nuovo
settings-integrations-scrobble-status-requesting = Richiesta di un token…
settings-integrations-scrobble-status-waiting = Autorizza zyv nel browser, poi completa il collegamento
settings-integrations-scrobble-threshold = Soglia dello scrobbling
    .description = Quanto di un brano deve suonare prima che conti come un ascolto
settings-integrations-scrobble-tracks = Scrobbling dei brani
    .description = Invia i brani che ascolti ai servizi collegati
settings-integrations-scrobble-working = In corso…
    .description = In attesa della risposta del servizio
settings-integrations-section-conversion = Conversione
    .description = Il programma ffmpeg usato per convertire i brani
settings-integrations-section-discord = Discord Rich Presence
    .description = Mostra cosa suona sul tuo profilo Discord
settings-integrations-section-lastfm = Last.fm
    .description = Scrobbling, brani amati e importazioni per il tuo account Last.fm
settings-integrations-section-librefm = Libre.fm
    .description = Scrobbling sul tuo account Libre.fm
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Ascolti inviati al tuo account ListenBrainz
settings-integrations-section-scrobbling = Scrobbling
    .description = Se e quando i brani ascoltati vengono inviati ai servizi collegati
settings-integrations-subsonic-connect = Collega
    .description = Verifica l'indirizzo del server e le credenziali, e leggi la libreria del server
settings-integrations-subsonic-credentials = Credenziali
    .description = L'account sul server; la password è conservata in accounts.json, mai in settings.json
settings-integrations-subsonic-name = Nome
    .description = Il nome di questo server in zyv; se vuoto si usa il suo nome host
settings-integrations-subsonic-name-placeholder = Nome
settings-integrations-subsonic-new = Nuovo server
    .description = Un server che non ha ancora nome né indirizzo
settings-integrations-subsonic-password-placeholder = Password
settings-integrations-subsonic-remove = Rimuovi il server
    .description = Dimentica questo server e togli i suoi brani dalla libreria
settings-integrations-subsonic-server = Server
    .description = L'indirizzo del server Subsonic, ad esempio https://music.example.com
settings-integrations-subsonic-status-failed = Impossibile raggiungere il server: { $error }
settings-integrations-subsonic-status-ok = Collegato a { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } brano, ultima sincronizzazione { $date }
        [many] { $n } brani, ultima sincronizzazione { $date }
       *[other] { $n } brani, ultima sincronizzazione { $date }
    }
settings-integrations-subsonic-sync-failed = Sincronizzazione non riuscita: { $error }
settings-integrations-subsonic-sync-never = Mai sincronizzato
    .description = La libreria di questo server non è ancora stata letta
settings-integrations-subsonic-sync-now = Sincronizza ora
    .description = Chiedi al server cosa contiene e allinea la libreria; i brani che non elenca più vengono tolti
settings-integrations-subsonic-syncing = Sincronizzazione dell'album { $done } di { $total }
    .description = A che punto è la sincronizzazione con il server
settings-integrations-subsonic-syncing-start = Sincronizzazione: richiesta degli album al server…
    .description = Mostrato mentre il server elenca ancora i suoi album, prima che se ne conosca il numero
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Usa questo server
    .description = Leggi la sua libreria e riproduci da lì; se disattivato i suoi brani restano nascosti nella libreria
settings-integrations-subsonic-user-placeholder = Nome utente
settings-keymap-clash = { $chord } è anche { $other }; ne scatterà solo uno
    .description = Mostrato quando la combinazione registrata è già associata a un altro comando
settings-keymap-not-bound = Non associato
    .description = Mostrato per un comando senza combinazione
settings-keymap-recording = Premi i tasti
    .description = Mostrato mentre zyv attende la nuova combinazione
settings-keymap-restore = Ripristina
    .description = Rimetti questo comando sui tasti originali
settings-keymap-restore-all = Ripristina tutte le combinazioni
    .description = Rimetti ogni comando sui tasti originali, compresi quelli per cui questa build non ha più una riga
settings-keymap-section-defaults = Predefinite
    .description = Ripristina le combinazioni originali, o annulla l'ultimo ripristino
settings-keymap-undo = Annulla
    .description = Riporta le combinazioni scartate dall'ultimo ripristino
settings-keymap-undo-last = Annulla l'ultimo ripristino
    .description = Riporta le combinazioni scartate dall'ultimo ripristino, di una riga o di tutte
settings-library-acoustic-all-described = Tutti i { $total } brani sono descritti da { $label }
    .description = Mostrato quando ogni brano ha una descrizione acustica
settings-library-acoustic-auto = Descrivi i nuovi file
    .description = Descrivi i file appena entrano nella libreria
settings-library-acoustic-enable = Descrivi il suono dei brani
    .description = Ricava come suona ogni brano, così i brani simili si possono trovare e mescolare insieme
settings-library-acoustic-extractor = Estrattore
    .description = Quale estrattore descrive i brani: quello integrato e veloce o un modello scaricato
settings-library-acoustic-extractor-model = Modello
    .description = Descrivi i brani con il modello scaricato scelto
settings-library-acoustic-fallback = Analisi
    .description = Mostrato al posto del nome dell'estrattore quando non ne ha uno
settings-library-acoustic-partial = { $label } ha descritto { $done } brani su { $total }
    .description = Mostrato finché ad alcuni brani manca una descrizione acustica
settings-library-acoustic-progress = { $running } è a { $done } di { $total }
    .description = A che punto è la passata acustica
settings-library-acoustic-progress-start = { $running }: ricerca di ciò che manca…
    .description = Mostrato mentre la passata acustica conta i brani che restano da descrivere
settings-library-acoustic-save = Salva le descrizioni
    .description = Dove vanno le descrizioni: nel database della libreria o nei tag dei file
settings-library-add-folder = Cartella…
    .description = Aggiungi una cartella di musica alla libreria
settings-library-add-subsonic = Server Subsonic…
    .description = Aggiungi un server Subsonic alla libreria
settings-library-col-source = Fonte
    .description = L'intestazione della colonna delle fonti
settings-library-duplicates = Duplicati…
    .description = Trova i brani presenti più di una volta nella libreria
settings-library-embed-button = Incorpora i metadati salvati…
    .description = Apri la finestra che scrive i metadati salvati nei file
settings-library-exclude-col = Escluso
settings-library-exclude-intro = I file e le cartelle che corrispondono a questi schemi restano fuori dalla libreria. Uno schema senza barra corrisponde a un nome ovunque; uno con la barra si confronta dalla cima di ogni cartella sorgente. Maiuscole e minuscole non contano, e una cartella corrispondente viene saltata per intero.
    .description = Cosa fanno gli schemi di esclusione e come corrispondono
settings-library-exclude-invalid = Impossibile leggere questo schema: { $reason }
    .description = Mostrato quando uno schema di esclusione non si può leggere
settings-library-exclude-none = Nulla di escluso
settings-library-exclude-nudge = Rianalizza per applicare gli schemi modificati
    .description = Mostrato quando gli schemi di esclusione differiscono da quelli all'apertura della pagina
settings-library-exclude-placeholder = *.tmp o Live/**
settings-library-folder-col-albums = Album
    .description = L'intestazione della colonna degli album
settings-library-folder-col-size = Dimensione
    .description = L'intestazione della colonna delle dimensioni
settings-library-folder-col-tracks = Brani
    .description = L'intestazione della colonna dei brani
settings-library-folders-intro = Le cartelle e i server da cui zyv legge la musica
    .description = Cosa contiene l'elenco delle fonti
settings-library-genre-separator-nudge = Rianalizza per separare i generi già nella libreria
    .description = Mostrato quando la separazione dei generi differisce da quella all'apertura della pagina
settings-library-merge-case = Unisci le varianti di maiuscole e minuscole
    .description = Tratta come un solo artista, album o genere i nomi che differiscono solo per le maiuscole
settings-library-no-sources = Ancora nessuna fonte
    .description = Mostrato quando la libreria non ha ancora cartelle né server
settings-library-portal-hint = Per dare invece a zyv l'accesso diretto, esegui questo comando, riavvia zyv e aggiungi di nuovo la cartella:
settings-library-portal-note = Una cartella scelta tramite il portale può ricomparire con un nuovo percorso in un'altra sessione, e le modifiche al suo interno possono passare inosservate.
settings-library-portal-title = zyv raggiunge questa cartella tramite il portale dei file
settings-library-repair-tags = Ripara i tag…
    .description = Apri la finestra di riparazione dei tag per correggere tag danneggiati o codificati male
settings-library-section-sources = Fonti
    .description = Le cartelle e i server da cui legge la libreria
settings-library-section-stored-metadata = Metadati salvati
    .description = Riscrivere nei file ciò che la libreria conserva
settings-library-section-tempo = Analisi del tempo
    .description = Misurare il tempo dei brani che non lo hanno nei tag
settings-library-source-off = Disattiva
settings-library-source-on = Attiva
settings-library-source-synced = Sincronizzata { $date }
    .description = Quando la fonte è stata sincronizzata l'ultima volta
settings-library-split-genres = Separa i generi a virgole e barre
    .description = Separa i tag di genere come “Rock/Pop” o “Jazz, Soul” in generi distinti
settings-library-subsonic-add-note = Funziona con Navidrome, Airsonic, gonic e qualsiasi altro server che parli l'API Subsonic
settings-library-subsonic-add-title = Aggiungi un server Subsonic
settings-library-tempo-auto = Cronometra i nuovi file
    .description = Misura il tempo dei file appena entrano nella libreria
settings-library-tempo-enable = Misura il tempo
    .description = Misura il tempo dei brani i cui tag non lo indicano
settings-library-tempo-progress = Cronometraggio { $done } di { $total }
    .description = A che punto è la passata del tempo
settings-library-tempo-progress-start = Cronometraggio: ricerca di ciò che manca…
    .description = Mostrato mentre la passata del tempo conta i brani che restano da cronometrare
settings-library-tempo-refused = . Impossibili da cronometrare: { $count }
    .description = Brani che la passata del tempo non è riuscita a misurare
settings-library-tempo-retry = Riprova i rifiutati
    .description = Riprova i brani che non si sono potuti cronometrare
settings-library-tempo-status-measured = Tutti i { $total } brani hanno un tempo; { $measured } sono stati misurati
settings-library-tempo-status-measured-some = { $covered } brani su { $total } hanno un tempo; { $measured } sono stati misurati
settings-library-tempo-status-none = Nessuno dei { $total } brani ha ancora un tempo
settings-library-tempo-status-partial = { $covered } brani su { $total } hanno un tempo ({ $measured } misurati); da cronometrare ancora: { $missing }
settings-library-tempo-status-tagged = Tutti i { $total } brani hanno un tempo dai loro tag
settings-library-tempo-status-tagged-some = { $covered } brani su { $total } hanno un tempo dai loro tag
settings-library-unreachable-tip = Questa cartella non è raggiungibile al momento
settings-library-watch-folders = Sorveglia le cartelle
    .description = Cogli i cambiamenti nelle cartelle della libreria man mano che avvengono
    .keywords = inotify sorveglianza monitoraggio rianalisi automatica
settings-library-watch-over-budget = Disattivato: questa libreria comprende { $folders } cartelle e ognuna richiede un controllo file di Linux, più dei { $budget } che l’app prenderà dalla quota condivisa del sistema. Riesegui la scansione a mano per includere le modifiche
settings-library-write-stored = Scrivi nei file ciò che è salvato
    .description = Incorpora nei file stessi i testi, i guadagni e le descrizioni che la libreria conserva
settings-show-readings = Mostra le letture latine
    .description = Mostra la lettura romanizzata sotto i nomi giapponesi, cinesi e coreani
settings-mcp-client-config = Configurazione del client
    .description = Incollala nell'elenco dei server di un client MCP (Claude Code, Claude Desktop o un altro) per fargli interrogare zyv sulla libreria, su ciò che suona e sul trasporto. zyv deve essere in esecuzione; gli strumenti passano dal suo socket di controllo
settings-mcp-enable = Attiva il server MCP
    .description = Rispondi alle chiamate di strumenti dei client MCP collegati. Il proxy lo controlla a ogni chiamata, quindi quando è disattivato i client vengono respinti con il motivo; la configurazione qui sotto si può preparare in entrambi i casi
settings-mcp-plugins = Lascia usare i plugin ai client MCP
    .description = Lascia che i client collegati sfoglino e interroghino i plugin ed eseguano le azioni che dichiarano. Ciò che un plugin risponde arriva al modello così com'è, e un'azione agisce sul servizio del plugin proprio come sceglierla da un menu. Ogni azione eseguita da un client mostra una notifica
settings-mlmodels-checking = Verifica…
    .description = Mostrato mentre zyv verifica il file del modello scelto
settings-mlmodels-choose-file = Scegli file
    .description = Scegli dal disco un file di pesi del modello
settings-mlmodels-custom-description-empty = Indica a zyv un tuo checkpoint PANNs CNN10, in formato safetensors. Viene letto dove si trova e chiamato col suo hash, così un secondo checkpoint descrive la libreria separatamente invece di riusare le coordinate del primo
settings-mlmodels-download-failed = Impossibile scaricare { $label }: { $reason }
settings-mlmodels-downloading = Download di { $label }: { $done } di { $total }
    .description = A che punto è il download del modello
settings-mlmodels-stopping = Interruzione del download di { $label }…
    .description = Mostrato mentre il download del modello si chiude
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = Impossibile scaricare il dizionario: { $reason }
settings-dictionary-downloading = Download del dizionario: { $done } di { $total }
    .description = A che punto è il download del dizionario
settings-dictionary-heading = Romanizzazione
settings-dictionary-not-offered = . Non disponibile per il download in questa build.
settings-dictionary-stopping = Interruzione del download…
    .description = Mostrato mentre il download del dizionario si chiude
settings-mlmodels-fallback-model = modello
    .description = Usato al posto del nome di un modello che non ne ha uno
settings-mlmodels-fallback-the-model = Il modello
    .description = Usato a inizio frase al posto del nome di un modello che non ne ha uno
settings-mlmodels-kind-custom = Personalizzato
    .description = Un modello caricato da un file che hai scelto
settings-mlmodels-kind-recommended = Consigliato
    .description = Il modello che zyv suggerisce per questo compito
settings-mlmodels-pass-stopped = L'ultima passata si è interrotta: { $reason }
    .description = Mostrato quando l'ultima passata di analisi è finita prima del tempo
settings-mlmodels-weights-file = File dei pesi
    .description = Il file dei pesi di un modello personalizzato
settings-playback-continuation-continue = Continua
    .description = Quando la coda finisce, prosegui lungo l'elenco da cui è partita, poi con il resto della libreria
settings-playback-continuation-off = Disattivo
    .description = Quando la coda finisce, la riproduzione si ferma
settings-playback-continuation-weighted = Ponderato
    .description = Quando la coda finisce, continua pescando da tutta la libreria, prima i brani mai ascoltati, per ultimi quelli sentiti di recente
settings-playback-keep-playing = Continua a suonare
    .description = Cosa suona quando la coda si esaurisce
settings-playback-live-buffer = Buffer della diretta
    .description = Quanto indietro viene conservato uno stream in diretta, così si può mettere in pausa e riavvolgere.
    .keywords = stream radio latenza diretta
settings-playback-live-buffer-memory = Usa da circa { $low } a { $high } di memoria.
    .description = La memoria che occupa il buffer della diretta ai bitrate di stream consueti
settings-playback-live-buffer-playing = { $size } per lo stream in riproduzione.
    .description = La memoria che occupa il buffer della diretta per lo stream in riproduzione
settings-playback-live-buffer-cap = Mai più di { $cap }.
    .description = La memoria massima che occupa il buffer della diretta
settings-playback-capture-album = Album delle catture
    .description = Il tag album scritto nei brani salvati; %station% inserisce il nome della stazione, e un campo vuoto non scrive alcun album
settings-playback-capture-buffer-title = Il buffer della diretta è più corto della maggior parte dei brani
settings-playback-capture-buffer-note = Il buffer della diretta contiene { $buffer }, quindi i brani più lunghi vengono salvati tagliati. { $default } basta per la maggior parte dei brani
settings-playback-capture-album-placeholder = Lascia vuoto
settings-playback-capture-choose = Scegli cartella…
    .description = Scegli la cartella in cui vanno i brani salvati
settings-playback-capture-enable = Salva i brani dalle fonti in streaming
    .description = Salva ogni brano che suona da una stazione o da uno stream come file a sé
settings-playback-capture-caveat = I brani vengono divisi dove cambia il titolo dello stream, quindi l'inizio o la fine di un brano può risultare tagliato quando la stazione invia i titoli in ritardo
    .description = Perché un brano salvato può iniziare o finire leggermente spostato
settings-playback-capture-folder = Cartella delle catture
    .description = La cartella in cui vanno i brani salvati
settings-playback-capture-library = Aggiungi alla libreria
    .description = Rendi la cartella delle catture una fonte della libreria, così i brani salvati compaiono con gli altri. Se disattivato vengono tolti dalla libreria, non dal disco.
settings-playback-capture-library-held = La cartella delle catture si trova dentro { $source }, quindi i brani salvati entrano comunque nella libreria
    .description = Mostrato quando una cartella della libreria contiene già la cartella delle catture
settings-playback-capture-pattern = Nomi delle catture
    .description = Come i brani salvati vengono chiamati e ordinati in cartelle
settings-playback-capture-pattern-date = %date% è il giorno in cui il brano è stato salvato
    .description = Cosa indica il segnaposto della data
settings-playback-capture-pattern-preview = Anteprima: { $name }
    .description = Come si chiamerebbe un brano salvato adesso
settings-playback-capture-pattern-station = %station% è il nome della stazione
    .description = Cosa indica il segnaposto della stazione
settings-playback-capture-pattern-source = %source% è il nome che lo stream dà a se stesso
    .description = Cosa indica il segnaposto della fonte
settings-playback-section-capture = Cattura
    .description = Salvataggio dei brani che suonano dalle fonti in streaming
settings-playback-play-order = Ordine di riproduzione
    .description = L'ordine in cui suona la coda
settings-playback-rating-scale = Scala di valutazione
    .description = Come le valutazioni vengono mostrate e inserite
settings-playback-rating-scale-numeric = 0–10
    .description = Valuta da 0 a 10
settings-playback-rating-scale-stars = Stelle
    .description = Valuta con cinque stelle, a mezze stelle
settings-playback-restore-last-session = Ripristina l'ultima sessione
    .description = Parti con la coda e la posizione dove avevi lasciato
settings-playback-section-queue = Coda
    .description = Come suona la coda e cosa viene dopo
settings-playback-section-streaming = Streaming
    .description = Buffer per gli stream in diretta
settings-playback-section-ratings = Valutazioni
    .description = Come le valutazioni vengono mostrate e inserite
settings-playback-section-stepping = Passi
    .description = Di quanto i comandi di passo spostano la posizione di riproduzione
settings-playback-step = Ampiezza del passo
    .description = Di quanto un passo sposta la posizione di riproduzione
settings-playback-step-preview = Anteprima del passo
    .description = Quanto suona dopo ogni passo, così senti dove sei arrivato
settings-playback-section-startup = Avvio
    .description = Cosa succede quando zyv si avvia
settings-playback-shuffle-random = Casuale
    .description = Mescola in ordine puramente casuale
settings-playback-shuffle-similar = Simile
    .description = Mescola in modo che ogni brano porti a uno che gli somiglia
settings-playback-unrated-dots = Punti dei non valutati
    .description = Mostra punti tenui dove un brano non ha ancora una valutazione
settings-plugins-enable = Attiva i plugin
    .description = Lascia eseguire i plugin della cartella dei plugin. Ognuno ha comunque il proprio interruttore qui sotto e gira come un programma su questo computer con i tuoi permessi
settings-plugins-intro = I plugin aggiungono fonti, testi e azioni di menu. Ognuno gira come programma a sé; attivane uno solo se ti fidi
    .description = Cosa sono i plugin e cosa possono fare
settings-plugins-reveal = Mostra la cartella
    .description = Apri la cartella dei plugin nel gestore file
settings-plugins-guide = Guida ai plugin
    .description = Apri nel browser la guida alla scrittura dei plugin
settings-plugins-empty = Ancora nessun plugin. Metti la cartella di un plugin nella cartella dei plugin
settings-plugins-standing-missing = Mancante
    .description = La cartella del plugin è sparita dalla cartella dei plugin
settings-plugins-standing-failed = Non riuscito
settings-plugins-standing-changed = Modificato su disco
    .description = I file del plugin sono cambiati da quando è stato attivato; attende la tua approvazione
settings-plugins-standing-stopped = Fermato dopo ripetuti arresti anomali
    .description = zyv ha fermato il plugin dopo diversi arresti anomali
settings-plugins-standing-needs = Richiede { $programs }
    .description = Il plugin richiede programmi non installati
settings-plugins-failed-title = Questo plugin non può girare
settings-plugins-sync-failed = L'ultima sincronizzazione non è riuscita
settings-plugins-scrobble = Scrobbling degli ascolti
    .description = Invia ai tuoi servizi di scrobbling ciò che suona questo plugin. Offerto perché il plugin lo chiede
settings-plugins-favourites = Sincronizza i preferiti
    .description = Riporta i preferiti sul servizio del plugin
settings-plugins-lookup = Cerca i brani con
    .description = Quale plugin risponde quando cerchi un brano
settings-plugins-lookup-ask = Chiedi
    .description = Chiedi ogni volta quale plugin usare
settings-plugins-lyrics = Testi
    .description = Chiedi a questo plugin i testi dei suoi brani prima dei fornitori di testi. Offerto perché il plugin li fornisce
settings-plugins-developer = Modalità sviluppatore: finché zyv non si chiude, ogni modifica alla cartella di questo plugin viene approvata da sola e lo riavvia. Una modifica a ciò che dichiara il suo manifest lo disattiva comunque
    .description = Approva da sola ogni modifica alla cartella di questo plugin mentre zyv è in esecuzione
settings-plugins-synced = Raccolte sincronizzate
    .description = Le raccolte del plugin tenute al passo con la libreria
settings-plugins-synced-none = Ancora nulla di sincronizzato. Attiva la sincronizzazione per una raccolta nel browser delle fonti del plugin
settings-plugins-sync-now = Sincronizza ora
    .description = Chiedi di nuovo ora le raccolte al plugin
settings-plugins-library = Nella libreria
    .description = Quali brani del plugin entrano nella libreria
settings-plugins-library-all = Tutti i suoi brani
    .description = Ogni brano offerto dal plugin entra nella libreria
settings-plugins-library-saved = Aggiunti uno alla volta
    .description = Entrano nella libreria solo i brani che aggiungi
settings-plugins-show-in-library = Mostra nella libreria
    .description = Mostra i brani di questo plugin nei pannelli della libreria
settings-plugins-card-title = Attivare “{ $name }”?
settings-plugins-card-runs = Gira come un programma su questo computer con i tuoi permessi. zyv non lo isola in una sandbox.
    .description = Cosa significa far girare un plugin
settings-plugins-card-source = Aggiunge { $label } come fonte: zyv la sfoglia, la cerca, la sincronizza e la riproduce tramite il plugin.
    .description = Cosa aggiunge il plugin come fonte
settings-plugins-card-scrobbles = Chiede di fare lo scrobbling di ciò che suona.
    .description = Il plugin chiede di fare lo scrobbling
settings-plugins-card-favourites = Può segnare come preferiti i suoi brani sul suo servizio una volta attivato Sincronizza i preferiti.
    .description = Il plugin può sincronizzare i preferiti
settings-plugins-card-lyrics = Offre testi per i suoi brani. zyv li chiede solo dopo che li hai attivati.
    .description = Il plugin offre testi
settings-plugins-card-actions = Aggiunge ai menu di zyv: { $actions }
    .description = Le azioni di menu che il plugin aggiunge
settings-plugins-card-program-found = Usa { $program }, trovato su questo computer.
    .description = Un programma usato dal plugin, trovato su questo computer
settings-plugins-card-program-missing = Usa { $program }, che non è nel PATH di questo computer.
    .description = Un programma usato dal plugin che non è installato
settings-plugins-card-changed = Modificato dall'ultima volta che l'hai attivato:
    .description = L'elenco di ciò che è cambiato dall'ultima attivazione del plugin
settings-plugins-card-unchanged = Il manifest è uguale all'ultima volta. Sono cambiati altri file nella cartella.
    .description = Mostrato quando sono cambiati solo file diversi dal manifest
settings-plugins-change-capability-added = Nuova capacità: { $name }
    .description = Una capacità che il plugin ora richiede
settings-plugins-change-capability-removed = Capacità abbandonata: { $name }
    .description = Una capacità che il plugin non richiede più
settings-plugins-change-program = Nuovo programma: { $program }
    .description = Un programma che il plugin ora usa
settings-plugins-change-scrobble-on = Ora chiede di fare lo scrobbling
settings-plugins-change-scrobble-off = Non chiede più di fare lo scrobbling
settings-plugins-change-entry = Si avvia in un altro modo
    .description = Il plugin ora si avvia in un altro modo
settings-plugins-change-action-added = Nuova azione: { $label }
    .description = Un'azione di menu che il plugin ora aggiunge
settings-plugins-change-action-changed = Azione modificata: { $label }
    .description = Un'azione di menu che il plugin ha modificato
settings-plugins-switch-on = Attiva
settings-plugins-remove-title = Rimuovere “{ $name }”?
settings-plugins-remove-body = I suoi brani, le raccolte sincronizzate e le impostazioni vengono eliminati. La sua cartella resta nella cartella dei plugin, quindi eliminala lì perché non compaia più qui.
settings-plugins-remove-body-missing = I suoi brani, le raccolte sincronizzate e le impostazioni vengono eliminati. La sua cartella è già sparita dalla cartella dei plugin, quindi non comparirà più qui.
    .description = Cosa fa la rimozione di un plugin la cui cartella è sparita
settings-providers-acoustid = AcoustID
    .description = Identifica i brani dalla loro impronta audio
settings-providers-acoustid-key = Chiave AcoustID
    .description = La tua chiave applicazione AcoustID, necessaria per le ricerche per impronta
settings-providers-acoustid-key-hint = Ottieni una chiave gratuita su acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Chiave applicazione
settings-providers-artist = Last.fm
    .description = Prendi foto e biografie degli artisti da Last.fm
settings-providers-deezer = Deezer
    .description = Prendi copertine e foto degli artisti da Deezer
settings-providers-itunes = iTunes
    .description = Prendi le copertine dall'iTunes Store
settings-providers-lastfm-art = Last.fm
    .description = Prendi le copertine da Last.fm
settings-providers-lrclib = LRCLIB
    .description = Prendi testi sincronizzati e semplici da LRCLIB
settings-providers-lyrics-intro = I testi vengono cercati online solo per i brani che non ne hanno
    .description = A cosa servono i fornitori di testi
settings-providers-musicbrainz = MusicBrainz
    .description = Cerca tag e pubblicazioni su MusicBrainz
settings-providers-save-lyrics = Salva i testi recuperati
    .description = Dove vengono conservati i testi recuperati online
settings-providers-save-lyrics-data-folder = Cartella dei dati
    .description = Conserva i testi recuperati nella cartella dei dati di zyv
settings-providers-save-lyrics-sidecar = File affiancato
    .description = Salva i testi recuperati come file .lrc accanto al brano
settings-providers-save-lyrics-tag = Tag
    .description = Scrivi i testi recuperati nei tag del brano
settings-providers-section-artist = Artista
    .description = Da dove vengono foto e biografie degli artisti
settings-providers-section-cover-art = Copertine
    .description = Da dove vengono le copertine mancanti
settings-providers-section-lyrics = Testi
    .description = Da dove vengono i testi mancanti
settings-providers-section-metadata = Metadati
    .description = Da dove vengono le ricerche dei tag
settings-shader-backdrop-all-windows = Tutte le finestre
    .description = Disegna lo shader di sfondo anche dietro le finestre secondarie
settings-shader-backdrop-enabled = Shader di sfondo
    .description = Esegui uno shader WGSL che reagisce alla musica sopra lo sfondo di copertina, sotto ogni pannello. Fa parte dell'area di lavoro, quindi viaggia con lo stile
settings-shader-backdrop-fallback-name = Sfondo
    .description = Nome dello shader di sfondo quando non ne ha uno
settings-shader-backdrop-run-idle = Attivo a riposo
    .description = Tieni in movimento lo shader di sfondo quando non suona nulla
settings-shader-compile-error-title = Questo shader non è stato compilato
settings-shader-legacy-note = Senza collegamenti, il pool riempie gli slot nel suo ordine: il primo segnale nello slot 0, il secondo nello slot 1 e così via. Il primo collegamento che aggiungi prende in carico l'intera mappatura.
settings-shader-overlay-enabled = Shader di overlay
    .description = Esegui uno shader WGSL che reagisce alla musica sopra l'intera finestra. Sono offerti solo gli shader che lasciano l'app utilizzabile sotto
settings-shader-scene-covers-window = Questo shader è una scena, quindi copre la finestra invece di disegnarci sopra. Proviene da un pacchetto o da una configurazione precedente; l'elenco qui sopra offre solo shader che lasciano l'app utilizzabile.
    .description = Mostrato quando lo shader di overlay scelto è una scena
settings-shader-screen-all-windows = Tutte le finestre
    .description = Disegna lo shader di overlay anche sopra le finestre secondarie
settings-shader-screen-fallback-name = Schermo
    .description = Nome dello shader di overlay quando non ne ha uno
settings-shader-screen-run-idle = Attivo a riposo
    .description = Tieni in movimento lo shader di overlay quando non suona nulla
settings-shader-section-backdrop = Shader di sfondo
    .description = Uno shader disegnato dietro i pannelli
settings-shader-section-overlay = Shader di overlay
    .description = Uno shader disegnato sopra l'intera finestra
settings-shader-signals-block = Segnali
    .description = Quale segnale condiviso legge ciascuno dei sedici slot dello shader
settings-shader-slots-block = Slot
    .description = Ogni slot come lo riceve lo shader; gli slot senza collegamento sono manopole impostate a mano
settings-sources-section-stations = Stazioni
    .description = Le stazioni radio salvate nella libreria
settings-sources-stations-find = Trova stazioni
    .description = Apri l'elenco delle stazioni per cercarne
settings-sources-stations-import = Importa…
    .description = Aggiungi stazioni da un file M3U, PLS o XSPF
settings-sources-stations-intro = Le stazioni radio su internet che hai salvato. Trovane altre nell'elenco delle stazioni, o importa un file di playlist
    .description = Cosa contiene l'elenco delle stazioni
settings-sources-stations-name-placeholder = Nome (facoltativo)
settings-sources-stations-none = Ancora nessuna stazione
settings-sources-stations-url-placeholder = URL dello stream
settings-storage-artist-images = Immagini degli artisti
    .description = Foto degli artisti scaricate
settings-storage-catalog = Catalogo
    .description = Il database della libreria con brani, album e artisti
settings-storage-cover-thumbnails = Miniature delle copertine
    .description = Copertine ridotte conservate per disegnarle in fretta
settings-storage-listening-history = Cronologia di ascolto
    .description = La registrazione di ogni ascolto
settings-storage-logs = Registri
    .description = I file di registro diagnostici
settings-storage-looks-layouts = Stili e layout
    .description = Aree di lavoro, layout, tavolozze e preset salvati
settings-storage-lyrics = Testi
    .description = Testi recuperati online e conservati nella cartella dei dati
settings-storage-measured-tempos = Tempi misurati
    .description = Tempi misurati dalla passata del tempo
settings-storage-model-fallback-this = Questo modello
    .description = Usato al posto del nome di un modello che non ne ha uno
settings-storage-model-known = { $name }, { $values } valori per brano. Cancellarli libera lo spazio, e riavere le descrizioni richiede un passaggio completo sulla libreria
settings-storage-model-left-over = { $values } valori per brano. Niente in questa build scrive questo modello: sono resti di uno rinominato o eliminato, e cancellarli non toglie alla libreria nulla che usi
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = Quanta musica indicizza la libreria
settings-storage-model-weights = Pesi dei modelli
    .description = File dei modelli scaricati
settings-storage-models-empty = Modelli
settings-storage-music-files = File musicali
    .description = I file musicali indicizzati dalla libreria
settings-storage-none = Nessuno
settings-storage-playlists-history = Playlist e cronologia
    .description = Le playlist e la cronologia di ascolto
settings-storage-reclaimable = Spazio recuperabile
    .description = Lo spazio che il database della libreria può restituire quando viene compattato
settings-storage-section-acoustic = Descrizioni acustiche
    .description = Le descrizioni acustiche salvate, per modello
settings-storage-section-app-data = Dati dell'app
    .description = Impostazioni, stili e playlist
settings-storage-section-caches = Cache
    .description = Download che zyv può rifare
settings-storage-section-diagnostics = Diagnostica
    .description = I registri che zyv scrive mentre è in esecuzione
settings-storage-section-library = Libreria
    .description = La musica e il database della libreria
settings-storage-section-tempo = Tempo
    .description = I tempi misurati dalla passata del tempo
settings-storage-vectors = Vettori
    .description = Le descrizioni acustiche salvate nel database della libreria
settings-storage-waveforms = Forme d'onda
    .description = Anteprime della forma d'onda disegnate per la barra di avanzamento
settings-workspace-card-author = Autore
    .description = Chi ha creato questa area di lavoro
settings-workspace-card-author-placeholder = Chi l'ha creata
settings-workspace-card-created = Creato il { $date }
    .description = Quando è stata creata l'area di lavoro
settings-workspace-card-created-updated = Creato il { $created }, aggiornato il { $updated }
    .description = Quando è stata creata e aggiornata l'ultima volta l'area di lavoro
settings-workspace-card-description = Descrizione
settings-workspace-card-description-placeholder = Cosa vuole ottenere questo stile
settings-workspace-card-empty = Questa area di lavoro non ha una scheda
settings-workspace-card-hint = La scheda è salvata nel file, quindi la vede chiunque riceva questo stile da te
settings-workspace-card-license = Licenza
    .description = La licenza con cui è condivisa l'area di lavoro
settings-workspace-card-license-placeholder = Le condizioni con cui la condividi
settings-workspace-card-save = Salva la scheda
    .description = Salva i dati della scheda con l'area di lavoro
settings-workspace-card-updated = Aggiornato il { $date }
    .description = Quando è stata aggiornata l'ultima volta l'area di lavoro
settings-workspace-card-version = Versione
    .description = La versione dell'area di lavoro
settings-workspace-card-version-placeholder = La tua versione, comunque tu conti
settings-workspace-card-website = Sito web
    .description = Dove saperne di più sull'area di lavoro
settings-workspace-card-website-placeholder = Dove si trova
settings-workspace-composition-closed = La finestra dell'area di lavoro è chiusa
    .description = Mostrato quando non c'è una finestra dell'area di lavoro di cui mostrare il layout
settings-workspace-composition-hint = I pannelli della finestra come sono disposti in divisioni e gruppi di schede; le frecce riordinano una riga tra le sue sorelle, il lucchetto fissa un pannello, l'ingranaggio ne apre le impostazioni
settings-workspace-empty = Ancora nessuna area di lavoro
settings-workspace-global-presets-empty = Ancora nessun preset globale
settings-workspace-global-presets-hint = Preset di pannello salvati come globali. Ogni area di lavoro li elenca, e i loro shader viaggiano dentro di essi
settings-workspace-hint = Un'area di lavoro è uno stile completo: layout, tavolozza, aspetto. Applicarne una sostituisce tutti e tre
settings-workspace-layout-name-placeholder = Nome del layout
settings-workspace-layouts-empty = Ancora nessun layout
settings-workspace-layouts-hint = Principale e mini sono i due tra cui alterna il pulsante del mini lettore nella barra dei menu
settings-workspace-name-placeholder = Nome dell'area di lavoro
settings-workspace-panel-preset-unknown-kind = Pannello sconosciuto
settings-workspace-panel-presets-empty = Ancora nessun preset di pannello
settings-workspace-panel-presets-hint-after = nel menu di qualsiasi pannello. Appartengono solo a questa area di lavoro; un'altra area di lavoro non li avrà.
settings-workspace-panel-presets-hint-before = Un pannello configurato ciascuno, salvato dal menu del pannello stesso e riaggiunto da
settings-workspace-role-mini = Mini
    .description = Il layout usato dal mini lettore
settings-workspace-role-primary = Principale
    .description = Il layout della finestra principale
settings-workspace-section-composition = Composizione
    .description = Come è costruito il layout della finestra aperta
settings-workspace-section-global-presets = Preset globali
    .description = Preset di pannello elencati da ogni area di lavoro
settings-workspace-section-layouts = Layout
    .description = I layout salvati in questa area di lavoro
settings-workspace-section-panel-presets = Preset di pannello
    .description = Preset di pannello salvati in questa area di lavoro
settings-workspace-section-workspaces = Aree di lavoro
    .description = Le aree di lavoro tra cui puoi passare
settings-workspace-tree-empty-slot = Slot vuoto
    .description = Un punto del layout ancora senza pannello
settings-workspace-tree-split-column = Divisione, impilata
    .description = Pannelli impilati uno sull'altro
settings-workspace-tree-split-row = Divisione, affiancata
    .description = Pannelli affiancati
settings-workspace-tree-tabs = Schede
    .description = Pannelli che condividono un posto come schede
settings-development-experimental-panels = Pannelli sperimentali
    .description = Mostra nel menu Pannelli e nel lanciatore i pannelli ancora in costruzione
settings-development-section-features = Funzioni
    .description = Interruttori delle funzioni ancora in sviluppo
settings-acoustic-analysis-heading = Analisi acustica
settings-analyze-nothing-scanned = Ancora nulla di analizzato
    .description = Mostrato quando la libreria non contiene brani da analizzare
settings-common-active = Attivo
    .description = Quello in uso ora
settings-common-add = Aggiungi
    .description = Aggiungi una nuova voce
settings-common-analyze-missing =
    { $total ->
        [one] Analizza { $total } mancante
        [many] Analizza { $total } mancanti
       *[other] Analizza { $total } mancanti
    }
    .description = Descrivi i brani che non hanno ancora una descrizione acustica
settings-common-built-in = Integrato
    .description = Usa l'estrattore incluso in zyv
settings-common-cancel = Annulla
    .description = Chiudi senza salvare le modifiche
settings-common-clear = Svuota
    .description = Elimina ciò che è conservato qui
settings-common-copy = Copia
    .description = Copia negli appunti
settings-common-database = Database
    .description = Conserva solo nel database della libreria
settings-common-delete = Elimina
    .description = Elimina i file scaricati
settings-common-done = Fatto
    .description = Salva le modifiche e chiudi
settings-common-download = Scarica
    .description = Scaricalo ora
settings-common-program-folders = Cartelle dei programmi
    .description = Cartelle aggiuntive in cui cercare programmi ausiliari come ffmpeg, separate da due punti
settings-common-remove = Rimuovi
    .description = Rimuovi questa voce
settings-common-rescan = Rianalizza
    .description = Cerca di nuovo ciò che è cambiato
settings-common-reveal = Mostra
    .description = Mostralo nel gestore file
settings-common-stop = Ferma
    .description = Ferma la passata in corso; ciò che ha già fatto viene conservato
settings-common-stopping = Interruzione…
    .description = Mostrato mentre la passata in corso si chiude
settings-common-tags = Tag
    .description = Scrivilo nei tag dei file
settings-common-tracks-count =
    { $count ->
        [one] { $count } brano
        [many] { $count } brani
       *[other] { $count } brani
    }
settings-common-use = Usa
    .description = Rendilo quello in uso
settings-confirm-apply-body = Sostituisce layout, tavolozza e aspetto con quelli dell'area di lavoro.
settings-confirm-apply-imported-body = È salvata tra le tue aree di lavoro. Applicarla ora sostituisce layout, tavolozza e aspetto con i suoi.
settings-confirm-clear = Svuota
settings-confirm-clear-embeddings-body = Le descrizioni fatte da questo modello vengono eliminate dalla libreria. La riproduzione casuale per brani simili ne ha bisogno finché la passata non riparte
settings-confirm-clear-embeddings-title = Cancellare ciò che “{ $model }” ha descritto?
settings-confirm-clear-measured-bpm-body = I tempi misurati dalla passata del tempo vengono eliminati. Quelli letti dai tag dei file restano
settings-confirm-clear-measured-bpm-title = Cancellare i tempi misurati?
settings-confirm-overwrite-workspace-body = Sostituisce l'area di lavoro salvata con lo stato attuale.
settings-confirm-overwrite-workspace-title = Sovrascrivere l'area di lavoro “{ $name }”?
settings-confirm-remove-subsonic-body = I suoi brani lasciano la libreria e le sue credenziali vengono dimenticate. Il server in sé non viene toccato
settings-confirm-remove-subsonic-title = Rimuovere “{ $name }”?
settings-sidebar-data-folder = Cartella dei dati
    .description = Apri la cartella che contiene libreria e cache di zyv
settings-sidebar-settings-file = File delle impostazioni
    .description = Apri il file delle impostazioni nel gestore file
settings-audio-output-headline = { $mode }{ $note } su { $device }, { $rate } Hz, { $channels } canali, { $format }
    .description = Cosa sta facendo l'uscita ora
settings-audio-output-experimental = Sperimentale
    .description = Indica opzioni di uscita che potrebbero non funzionare su ogni dispositivo
settings-mlmodels-description = { $summary }. { $dim } valori per brano. { $licence }
settings-mlmodels-on-disk = , { $size } su disco
    .description = Quanto spazio su disco occupa il modello
settings-mlmodels-to-download = , { $size } da scaricare
    .description = Quanto è grande il download del modello

## shader- (shader)

shader-source = Sorgente
shader-pick-none = Nessuno
shader-reload = Ricarica
shader-edit-as-file = Modifica come file
shader-make-private-copy = Crea una copia privata
shader-save-replace = Sostituisci
shader-save-to-workspace = Salva nell'area di lavoro
shader-save-replaces = Sostituisce lo shader { $name } dell'area di lavoro
shader-save-adds = Aggiunge { $name } agli shader dell'area di lavoro
shader-group-examples = Esempi
shader-group-this-workspace = Questa area di lavoro
shader-group-scenes = Scene
shader-group-workspace-scenes = Scene dell'area di lavoro
shader-group-overlays = Overlay
shader-group-workspace-overlays = Overlay dell'area di lavoro
shader-pick-missing = { $name } (mancante)
shader-pick-custom = Personalizzato
shader-blurb-plasma = Colore in deriva ricavato solo dalle sue uniform, quindi costa un semplice quad.
shader-blurb-trails = Sbava il proprio ultimo fotogramma, quindi gira nella passata dello schermo.
shader-blurb-sheen = Una vignettatura e un riflesso in deriva, overlay trasparente per un pannello che già disegna.
shader-blurb-shadow = Un'ombra proiettata dal testo e dai controlli del pannello, letta dalla cattura della maschera.
shader-blurb-cover = La copertina del brano in riproduzione, inquadrata su uno sfondo del suo stesso colore.
shader-blurb-badge = La copertina come piccola scheda parcheggiata in un angolo, con uno slot per spostarla.
shader-blurb-lamp = Una luce che segue il puntatore e reagisce ai clic, overlay trasparente.
shader-blurb-cube = Un cubo in fil di ferro che ruzzola in finto 3D, disegnato come luce additiva.
shader-blurb-bloom = Sfere in deriva che sbocciano in una seconda passata a metà dimensione, la catena in miniatura.
shader-blurb-tube = Ripropone il pannello sottostante attraverso uno schermo a tubo curvo, linee di scansione comprese.
shader-note-empty = Scegli un esempio per iniziare, o indica a zyv un file .wgsl con uno stadio fragment che definisce fs_user(uv)
shader-note-missing = { $name } non è più tra gli shader di questa area di lavoro, quindi non si disegna nulla. Scegli qualcos'altro qui e questo pannello avrà una sorgente tutta sua.
shader-note-shared = Condiviso in tutta questa area di lavoro. Modificarlo aggiorna ogni superficie che lo usa.
shader-note-file = { $path }. I tuoi salvataggi si ricaricano mentre lo shader disegna, e la sorgente è conservata dentro layout e pacchetti, quindi funziona anche su una macchina che non ha mai avuto il file.
shader-note-custom = Questa sorgente è conservata dentro il suo layout o pacchetto, senza un file dietro. Modifica come file la riscrive su disco e recepisce i tuoi salvataggi.
shader-panel-compile-error = Questo shader non è stato compilato:
shader-panel-compile-title = Questo shader non è stato compilato
shader-panel-enable = Attiva
shader-panel-inspect = Esamina
shader-panel-note-empty-body = Scegli un esempio o un file .wgsl per iniziare.
shader-panel-note-empty-title = Nessuno shader caricato.
shader-panel-note-missing-body = Scegli un altro shader, o dai a questo pannello una sorgente tutta sua.
shader-panel-note-missing-title = { $name } non è tra gli shader di questa area di lavoro.
shader-panel-note-off-body = Esamina la sua sorgente, poi attivalo per farlo girare.
shader-panel-note-off-title = Questo shader è disattivato.
shader-panel-note-pending-body = Proviene da un layout, un pacchetto o un file non approvato su questa macchina. Esamina la sua sorgente prima di attivarlo.
shader-panel-note-pending-title = Questo shader non è ancora stato letto.
shader-pending-origin-file = Da { $path }
shader-pending-origin-inline = Conservato dentro il layout
shader-pending-more-lines =
    { $count ->
        [one] …e { $count } altra riga
        [many] …e altre { $count } righe
       *[other] …e altre { $count } righe
    }
    .description = Mostrato quando la sorgente è più lunga delle righe visibili
shader-eject-name-taken = { $name } ha già { $count } copie numerate tra gli shader di questa area di lavoro
shader-eject-not-in-pool = { $name } non è tra gli shader di questa area di lavoro
shader-eject-failed = estrazione: { $error }
shader-panel-pick = Scegli uno shader
shader-panel-run-shader = Esegui lo shader
    .description = Se disattivato, sorgente, segnalibro e associazioni restano al loro posto e non si disegna nulla
shader-panel-section-routes = Collegamenti
shader-edit-here = Modifica
shader-editor-window-title = zyv - Editor degli shader
shader-editor-target-screen = Shader di overlay
shader-editor-target-backdrop = Shader di sfondo
shader-editor-origin-pool = Uno shader dell'area di lavoro: applicare raggiunge ogni superficie che lo usa
shader-editor-origin-pool-file = Uno shader dell'area di lavoro, con la copia di lavoro in { $path }
shader-editor-origin-file = Modifica di { $path }
shader-editor-origin-inline = Conservato dentro il layout, senza un file dietro
shader-editor-apply = Applica
shader-editor-revert = Ripristina
shader-editor-close = Chiudi
shader-editor-hint-press = Premi
shader-editor-hint-apply = per applicare
shader-editor-status-unchecked = Non ancora verificato
shader-editor-status-ok = Si compila
shader-editor-status-error = Non si compila
shader-editor-section-uniforms = Uniform
shader-editor-section-textures = Texture
shader-editor-section-slots = Slot
shader-editor-section-signals = Segnali
shader-editor-slot-unnamed = Slot { $n }
shader-editor-signals-empty = Ancora nessun segnale
shader-editor-uniform-time = Secondi di esecuzione dello shader, fermi finché è fermo il flusso audio
shader-editor-uniform-delta = Secondi dall'ultimo fotogramma
shader-editor-uniform-resolution = La superficie in pixel del dispositivo
shader-editor-uniform-mouse = xy il puntatore in pixel del dispositivo, z e w i pulsanti
shader-editor-uniform-meta-0 = x volume, y posizione nel brano, z in riproduzione, w durata del brano in secondi
shader-editor-uniform-meta-1 = x luminosità della pagina, y tema chiaro, z presenza del puntatore, w forma del contenuto
shader-editor-texture-screen = Cosa c'è sotto la superficie in questo fotogramma
shader-editor-texture-prev = L'ultimo fotogramma di questa superficie, per le scie
shader-confirm-hint-after = attiva o disattiva lo shader da qualunque punto.
shader-confirm-hint-before = Uno shader può rendere le finestre difficili da usare. Ripristina o chiudi questa finestra per tornare a com'era prima.
shader-confirm-keep = Mantieni
shader-confirm-question = Mantenere questo shader dello schermo?
shader-confirm-revert = Ripristina
shader-confirm-window-title = zyv - Shader di overlay
shader-from-file = Da file…

## side- (lato)

side-left = Sinistra
side-right = Destra

## signal- (segnali)

signal-source = Fonte
    .description = Cosa segue il segnale: Banda segue un intervallo di frequenze, Livello l'intero mix, Attacco pulsa a ogni colpo nell'intervallo, Innesco lancia un impulso quando l'intervallo raggiunge la soglia, Totale somma un altro segnale nel tempo
signal-kind-band = Banda
signal-kind-level = Livello
signal-kind-onset = Attacco
signal-kind-trigger = Innesco
signal-kind-total = Totale
signal-response = Risposta
    .description = Quanto rapidamente il segnale segue la musica
signal-response-pulse = Quanto risuona ogni impulso prima di spegnersi
signal-response-drift = 0 aderisce alla musica, 100 le va dietro lentamente
signal-threshold = Soglia
    .description = Il livello che il segnale deve superare
signal-threshold-trigger = Il livello che l'intervallo deve raggiungere per far scattare l'impulso; non può riscattare finché il livello non torna sotto il segno dell'indicatore qui sopra
signal-threshold-gate = Sotto questo valore il segnale vale zero, e sopra l'uscita risale da zero, così i passaggi tranquilli non muovono la manopola. Il segno sull'indicatore qui sopra mostra dov'è
signal-low-bound = Limite inferiore
    .description = Il fondo dell'intervallo di frequenze che il segnale segue
signal-high-bound = Limite superiore
signal-adds-up = Somma
    .description = Quale segnale questo accumula; sale mentre quello è alto e si ferma mentre è tranquillo
signal-aggregate-nothing = Niente da seguire
signal-aggregate-pick = Scegli un segnale
signal-aggregate-alone = Nel pool non c'è un altro segnale da sommare, quindi resta a zero. Aggiungine uno e comparirà nell'elenco.
signal-aggregate-unpicked = Nulla di scelto, quindi questo totale resta a zero. Scegli un segnale qui sopra.
signal-rate = Velocità
    .description = Giri al secondo a pieno ingresso; ripassa da 1 a 0 e continua a salire, cosa che uno shader legge come una fase
signal-reset-on-track = Azzera a ogni brano
    .description = Torna a zero quando inizia un nuovo brano, così una fase non parte dal totale del precedente
signal-flush = Svuota
    .description = Riportalo a zero ora. Si svuota in un attimo invece che di colpo, così nulla di ciò che lo segue salta
signal-routes-in-panel =
    { $count ->
            [one] { $count } collegamento in questo pannello
            [many] { $count } collegamenti in questo pannello
           *[other] { $count } collegamenti in questo pannello
        }
signal-name-placeholder = Nome del segnale
signal-add = Aggiungi segnale

## signals- (finestra dei segnali)

signals-about-toggle = Informazioni sui segnali
signals-blurb-marked = I pannelli contrassegnati così nei menu possono collegare la maggior parte dei loro parametri: fai clic destro su un parametro nelle impostazioni del pannello e scegli un segnale, oppure aggiungine uno da lì.
signals-blurb-shared = Ciò che si regola qui è condiviso: una modifica vale per ogni parametro collegato a quel segnale, in ogni pannello e finestra.
signals-blurb-total = Il Totale è il quarto tipo: somma un altro segnale nel tempo e riparte a 1, quindi sale quando la musica è forte e si ferma quando non lo è. Usalo quando uno shader ha bisogno di una fase che avanzi con il brano invece che con l'orologio.
signals-blurb-what = Un segnale trasforma ciò che suona in un numero tra 0 e 1: l'energia in una banda di frequenze, il livello dell'intero mix, o un impulso a ogni colpo in una banda. Risposta stabilisce quanto in fretta segue, Soglia lo zittisce sotto un livello scelto.
signals-no-library = Non c'è nessuna finestra della libreria aperta, quindi questi non mostrano audio. Le modifiche vengono comunque salvate.
signals-window-title = zyv - Segnali
signals-empty = Ancora nessun segnale. Aggiungine uno, o fai clic destro su una manopola collegabile.

## slide- (diapositive)

slide-add = Aggiungi diapositiva
slide-next = Diapositiva successiva
slide-previous = Diapositiva precedente
slide-title = Diapositiva

## smart- (playlist intelligenti)

smart-playlist-descending = Decrescente
smart-playlist-edit-title = Modifica la playlist intelligente
smart-playlist-limit-label = Limite
smart-playlist-limit-placeholder = Nessun limite
smart-playlist-match-count =
    { $count ->
        [one] { $count } brano corrisponde
        [many] { $count } brani corrispondono
       *[other] { $count } brani corrispondono
    }
smart-playlist-matched-tracks = Brani corrispondenti
smart-playlist-new-title = Nuova playlist intelligente
smart-playlist-no-matches = Nessun brano corrisponde
smart-playlist-query-label = Query
smart-playlist-sort-default = Ordine predefinito
smart-playlist-sort-added = Aggiunta
smart-playlist-sort-label = Ordina
smart-playlist-unknown-field = “{ $field }:” non è un campo, quindi il termine viene cercato come testo semplice
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Nome della playlist
smart-playlist-name-to-save = Dai un nome alla playlist per salvarla

## source- (fonti esterne)

source-track = Brano
    .description = Segui ciò che suona, o ciò che è selezionato nella libreria
source-follow-playing = Segui la riproduzione
source-follow-selection = Segui la selezione
source-playing = In riproduzione
source-selected = Selezionato
source-browser-title = Fonti esterne
source-browser-search = Ricerca
source-browser-home = Home
source-browser-show-home = Mostra la pagina iniziale
    .description = Elenca la pagina iniziale della fonte sotto le sue raccolte e gli altri luoghi, così si apre senza clic. Se disattivato, è un luogo in più nell'elenco.
source-browser-results = Risultati per { $query }
source-browser-empty = Qui non c'è nulla
source-browser-pick = Scegli una fonte
source-browser-no-sources = Nessuna fonte di plugin è attiva.
source-browser-failed = { $source } non ha potuto rispondere
source-browser-plugins-off = I plugin sono disattivati
source-browser-switched-off = { $source } è disattivato
source-browser-changed = { $source } è cambiato su disco. Riattivalo per approvare la modifica
source-browser-missing = { $source } è sparito dalla cartella dei plugin
source-browser-cant-load = { $source } non si carica. La pagina Plugin ne spiega il motivo
source-browser-stopped = { $source } si è fermato dopo ripetuti arresti anomali. Disattivalo e riattivalo
source-browser-open-plugins = Apri i plugin
source-browser-open-link = Apri il link
source-browser-jump-to-playing = Vai al brano in riproduzione
source-browser-go-to = Vai a
source-browser-go-to-album = Album
source-browser-go-to-artist = Artista
source-browser-similar-failed = Impossibile riprodurre qualcosa di simile a { $title }
source-browser-now-playing = In riproduzione
    .description = Il brano in riproduzione ora
source-browser-up-next = A seguire
    .description = I brani che suonano dopo
source-browser-sorted-first =
    { $count ->
            [one] Ordinata la prima riga
            [many] Ordinate le prime { $count } righe
           *[other] Ordinate le prime { $count } righe
        }
source-browser-node-empty = Non elenca alcun brano
source-browser-pick-failed = Impossibile preparare questi brani per la riproduzione
source-browser-add-to-library = Aggiungi alla libreria
source-browser-remove-from-library = Rimuovi dalla libreria
    .description = Togli i brani scelti dalla libreria
source-browser-save-failed = Impossibile aggiungere questi brani alla libreria
source-browser-unsave-failed = Impossibile togliere questi brani dalla libreria
source-browser-sync-failed = Impossibile sincronizzare { $title }
source-browser-sync = Tieni nella libreria. I suoi brani entrano nella tua libreria e restano al passo quando cambia
source-browser-synced = Tenuto nella libreria. Clic per non tenerlo più
source-browser-library = Libreria
source-browser-library-kept = Raccolte tenute
    .description = Raccolte tenute per intero nella libreria
source-browser-library-added = Aggiunti uno alla volta
    .description = Brani aggiunti alla libreria uno per uno
source-browser-library-empty = Nulla di { $source } è ancora nella libreria. Tieni una raccolta o aggiungi brani per vederli qui
source-browser-track-save = Aggiungi alla libreria
    .description = Aggiungi questo brano alla libreria
source-browser-track-saved = Nella libreria. Clic per toglierlo
source-browser-track-kept = Nella libreria come parte di una raccolta tenuta
source-browser-members =
    { $count ->
        [one] { $count } brano
        [many] { $count } brani
       *[other] { $count } brani
    }
source-browser-play = Riproduci
    .description = Riproduci il brano scelto
source-browser-play-count =
    { $count ->
        [one] Riproduci { $count } brano
        [many] Riproduci { $count } brani
       *[other] Riproduci { $count } brani
    }

## span- (durate)

span-seconds =
    { $count ->
            [one] { $count } secondo
            [many] { $count } secondi
           *[other] { $count } secondi
        }
span-minutes =
    { $count ->
            [one] { $count } minuto
            [many] { $count } minuti
           *[other] { $count } minuti
        }
span-hours =
    { $count ->
            [one] { $count } ora
            [many] { $count } ore
           *[other] { $count } ore
        }
span-days =
    { $count ->
            [one] { $count } giorno
            [many] { $count } giorni
           *[other] { $count } giorni
        }
span-weeks =
    { $count ->
            [one] { $count } settimana
            [many] { $count } settimane
           *[other] { $count } settimane
        }
span-years =
    { $count ->
            [one] { $count } anno
            [many] { $count } anni
           *[other] { $count } anni
        }
span-pair = { $first }, { $second }

## spectrogram- (spettrogramma)

spectrogram-ceiling = Soffitto
    .description = Livello che prende il colore più forte della mappa
spectrogram-colormap = Mappa di colori
    .description = Colori che l'immagine usa dal debole al forte
spectrogram-colormap-cover = Copertina
spectrogram-colormap-grayscale = Scala di grigi
spectrogram-colormap-ice = Ghiaccio
spectrogram-colormap-magma = Magma
spectrogram-colormap-theme = Tema
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Direzione
    .description = Bordo da cui entrano le nuove colonne
spectrogram-fft-size = Dimensione FFT
    .description = Dimensione di analisi; più grande dà più dettaglio in frequenza
spectrogram-floor = Pavimento
    .description = Livello che prende il colore più debole della mappa
spectrogram-grid = Griglia
    .description = Disegnare linee della griglia alle frequenze etichettate
spectrogram-high-bound = Limite superiore
    .description = Frequenza più alta mostrata dall'immagine
spectrogram-history = Cronologia
    .description = Colonne tenute prima che la più vecchia esca
spectrogram-hold-on-pause = Blocca in pausa
    .description = Tenere ferma l'immagine durante la pausa
spectrogram-labels = Etichette
    .description = Mostrare i numeri di frequenza lungo l'asse dove c'è spazio
spectrogram-log-scale = Scala logaritmica
    .description = Dare a ogni ottava lo stesso spazio invece di distribuire in Hz
spectrogram-low-bound = Limite inferiore
    .description = Frequenza più bassa mostrata dall'immagine
spectrogram-section-picture = Immagine
spectrogram-speed = Velocità
    .description = Colonne aggiunte ogni secondo mentre l'immagine scorre
spectrogram-preset-lab = Laboratorio
spectrogram-preset-waterfall = Cascata
spectrogram-preset-ambient = Ambient
spectrogram-preset-low-end = Bassi

## spectrum- (spettro)

spectrum-axis-labels = Etichette degli assi
    .description = Segnare l'intervallo lungo il pannello: ottave (C1, C2, ...) o frequenze (100, 1k, 10k)
spectrum-bar-gap = Spazio tra le barre
    .description = Spazio tra le barre; spazi più larghi fanno stare meno barre
spectrum-bar-width = Larghezza delle barre
    .description = Quanto è spessa ogni barra; barre più sottili fanno stare più bande
spectrum-block-gap = Spazio tra i blocchi
    .description = La fuga tra le celle di una pila
spectrum-block-height = Altezza dei blocchi
    .description = Quanto è alta ogni cella di una pila
spectrum-cap-gravity = Caduta dei cappucci
    .description = Con quanta forza ricadono i segni di picco quando la banda cala
spectrum-fft-size = Dimensione FFT
    .description = Finestra di analisi; corta reagisce in fretta, lunga risolve più fine
spectrum-gradient-base-color = Colore di base
    .description = L'estremo debole della rampa personalizzata
spectrum-gradient-cover = Copertina
spectrum-gradient-curve = Curva
    .description = Quanto deve salire un livello prima di prendere il colore della punta. 1 sfuma in modo uniforme, più alto lo riserva ai picchi
spectrum-gradient-mode = Sfumatura
    .description = Colorare le bande secondo il volume: la rampa del tema, i colori della copertina con il tema del brano o una coppia personalizzata
spectrum-gradient-theme = Tema
spectrum-gradient-tip-color = Colore della punta
    .description = L'estremo forte della rampa personalizzata
spectrum-high-bound-description = La frequenza più alta che analizzano le barre
spectrum-high-fft-size = Dimensione FFT alta
    .description = Finestra di analisi per le bande sopra la divisione
spectrum-hold-on-pause = Blocca in pausa
    .description = Bloccare le barre in pausa invece di lasciarle cadere nel silenzio
spectrum-labels-frequency = Frequenza
spectrum-labels-pitch = Altezza tonale
spectrum-low-bound-description = La frequenza più bassa che analizzano le barre
spectrum-orientation = Orientamento
    .description = Il bordo da cui crescono le bande
spectrum-outline-bars = Contorno delle barre
    .description = Disegnare ogni barra come un contorno vuoto invece di una rampa piena
spectrum-outline-width = Spessore del contorno
    .description = Spessore del tratto delle barre vuote
spectrum-peak-caps = Cappucci dei picchi
    .description = Tenere un segno al picco recente di ogni banda
spectrum-section-bands = Bande
spectrum-split-at = Dividi a
    .description = Dove le zone si incontrano, agganciato alla barra più vicina
spectrum-split-zones = Dividi in zone
    .description = Analizzare sotto e sopra una frequenza di divisione con finestre di dimensioni diverse
spectrum-style = Stile
    .description = Barre classiche, blocchi tipo LED o una linea piena
spectrum-style-bars = Barre
spectrum-style-blocks = Blocchi
spectrum-style-line = Linea
spectrum-symmetry = Simmetria
    .description = Ripiegare lo spettro attorno al centro; avanti mette i bassi ai bordi, indietro li fa incontrare al centro
spectrum-symmetry-forward = Diretta
spectrum-symmetry-reverse = Inversa
spectrum-preset-retro = Retrò
spectrum-preset-smooth = Morbido
spectrum-preset-ambient = Ambient
spectrum-preset-analyzer = Analizzatore

## stations- (stazioni radio)

stations-title = Stazioni
stations-play = Riproduci
    .description = Riproduci la stazione scelta
stations-play-count =
    { $count ->
        [one] Riproduci { $count } stazione
        [many] Riproduci { $count } stazioni
       *[other] Riproduci { $count } stazioni
    }
stations-remove = Rimuovi
stations-remove-count =
    { $count ->
        [one] Rimuovi { $count } stazione
        [many] Rimuovi { $count } stazioni
       *[other] Rimuovi { $count } stazioni
    }
stations-find = Trova stazioni…
    .description = Apri l'elenco delle stazioni per cercarne
stations-manage = Gestisci le stazioni…
stations-import = Importa stazioni…
stations-import-empty = Questo file non contiene URL di stream
stations-not-a-stream = Questo indirizzo non si riproduce come stream
stations-checking = Verifica dello stream…
stations-is-hls = Questo indirizzo è uno stream HLS, che le stazioni non supportano
stations-is-a-playlist = Questo indirizzo è una playlist; importala piuttosto dall'elenco delle stazioni
stations-not-audio = Questo URL risponde con { $kind }, non con audio
stations-added-unchecked = Aggiunta senza verifica: lo stream non ha risposto ({ $reason })
stations-empty-title = Ancora nessuna stazione
stations-empty = Trovane una nell'elenco, o tieni il tuo elenco nelle impostazioni.
stations-on-air = In onda
stations-unreachable = Connessione non riuscita: { $reason }
stations-clocks = Tempo su questo brano e su questa stazione
stations-homepage = Apri il sito web

## stats- (statistiche)

stats-bars-daily = Barre giornaliere, fai clic su una per aprirla
stats-bars-days = Barre di { $days } giorni, fai clic su una per aprirle
stats-bars-hourly = Barre orarie, la vista più ravvicinata
stats-bars-hours = Barre di { $hours } ore, fai clic su una per aprirne il giorno
stats-bars-weekly = Barre settimanali, fai clic su una per aprirla
stats-bucket-listens =
    { $count ->
        [one] { $count } ascolto, { $ago } ({ $date })
        [many] { $count } ascolti, { $ago } ({ $date })
       *[other] { $count } ascolti, { $ago } ({ $date })
    }
stats-chart-end-day = Mezzanotte
stats-chart-start-all = Primo ascolto
stats-chart-start-month = 30 giorni fa
stats-chart-start-week = 7 giorni fa
stats-chart-start-year = Un anno fa
stats-click-opens = Il clic apre le statistiche
stats-click-section = Clic
stats-count-menu = Conteggio
    .description = Su quale periodo recente il numero conta gli ascolti; l'elenco al passaggio del puntatore li mostra sempre tutti
stats-empty-all = Ancora nessun ascolto
stats-empty-range = Nessun ascolto in questo periodo
stats-empty-repeats = Nessun brano ascoltato più di una volta in questo periodo
stats-library-held = { $tracks } brani, { $size } in memoria
stats-now = Ora
stats-open = Apri le statistiche
stats-open-on-click = Apri le statistiche al clic
    .description = Un clic sul widget apre la finestra delle statistiche, la cronologia di ascolto completa
stats-play-these-tracks = Riproduci questi brani
stats-play-this-track = Riproduci questo brano
stats-plays-count =
    { $count ->
            [one] { $count } ascolto
            [many] { $count } ascolti
           *[other] { $count } ascolti
        }
stats-range-all = Da sempre
stats-range-all-short = Tutto
stats-range-day-short = Giorno
stats-range-label = Periodo
stats-range-month = Questo mese
stats-range-month-short = Mese
stats-range-span = Da { $from } a { $to }
stats-range-today = Oggi
stats-range-week = Questa settimana
stats-range-week-short = Settimana
stats-range-year = Quest'anno
stats-range-year-short = Anno
stats-readout-section = Indicatore
stats-section-listens = Ascolti
stats-section-listens-over-time = Ascolti nel tempo
stats-section-recent-listens = Ascolti recenti
stats-section-top-albums = Album più ascoltati
stats-section-top-artists = Artisti più ascoltati
stats-section-top-genres = Generi più ascoltati
stats-section-top-tracks = Brani più ascoltati
stats-show-change = Mostra la variazione
    .description = Aggiungi un chip che mostra come il periodo si confronta con il precedente, in su o in giù; Da sempre non ha nulla prima
stats-show-number = Mostra il numero
    .description = Scrivi il conteggio accanto all'icona; se disattivato resta solo l'icona, con i numeri al passaggio del puntatore
stats-title = Widget delle statistiche
stats-tooltip-listens = Ascolti
stats-unknown-row = Non è nella tua libreria; riproducilo dal pannello Cronologia
stats-window-title = zyv - Statistiche

## status- (barra di stato)

status-item-count = Numero
status-item-time = Durata
status-item-albums = Album
status-item-artists = Artisti
status-item-plays = Ascolti
status-count-albums = { $count } album
status-count-artists =
    { $count ->
        [one] { $count } artista
        [many] { $count } artisti
       *[other] { $count } artisti
    }
status-count-plays =
    { $count ->
        [one] { $count } ascolto
        [many] { $count } ascolti
       *[other] { $count } ascolti
    }
status-count-selected =
    { $count ->
        [one] { $count } selezionato
        [many] { $count } selezionati
       *[other] { $count } selezionati
    }
status-count-tracks =
    { $count ->
        [one] { $count } brano
        [many] { $count } brani
       *[other] { $count } brani
    }
status-readouts = Indicatori
status-scope-selection = Selezione
status-title = Stato

## tag- (tagga i generi)

tag-genres-empty = Ogni brano ha un genere. Riproduci qualcosa per rietichettarlo.
tag-genres-heading = Tagga i generi
tag-genres-input-placeholder = Scrivi un genere
tag-genres-keys-hint = 1-8 sceglie una riga, Maiusc+1-8 la aggiunge alla casella, Ctrl+1-8 la sceglie per tutto l'album, Invio applica ciò che hai scritto, L cerca su Last.fm, S salta, Ctrl+Z annulla
tag-genres-library-loading = La libreria è ancora in caricamento; riprova tra poco.
tag-genres-no-file = La libreria non ha un file per questo brano.
tag-genres-no-suggestions = Nulla da suggerire; scrivi un genere.
tag-genres-progress = { $at } di { $total } senza genere
tag-genres-skip = Salta
tag-genres-thinking = Lettura dei dintorni…
tag-genres-undo = Annulla
tag-genres-unwritable = Questo brano sta dentro un'immagine cue condivisa, quindi il suo genere non si può scrivere. Saltalo.
tag-genres-window-title = zyv - Tagga i generi
tag-genres-looking-up = Richiesta a Last.fm…
tag-genres-lookup = Cerca su Last.fm
tag-genres-auto-lookup = Automaticamente
tag-genres-lookup-found = Last.fm tagga { $artist } come: { $tags }
tag-genres-lookup-none = Last.fm non ha tag per { $artist }.
tag-genres-lookup-off = Le ricerche online degli artisti sono disattivate nelle impostazioni.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } brano dal suono simile
        [many] { $count } brani dal suono simile
       *[other] { $count } brani dal suono simile
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } brano di questo album
        [many] { $count } brani di questo album
       *[other] { $count } brani di questo album
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } brano di questo artista
        [many] { $count } brani di questo artista
       *[other] { $count } brani di questo artista
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Tagga l'intero album del brano e il suo { $count } compagno
        [many] Tagga l'intero album del brano e i suoi { $count } compagni
       *[other] Tagga l'intero album del brano e i suoi { $count } compagni
    }
tag-genres-apply = Applica
tag-genres-begin = Avvia la coda
tag-genres-col-genre = Genere
tag-genres-col-match = Corrispondenza
tag-genres-col-why = Perché
tag-genres-current-genre = Genere: { $genre }
tag-genres-idle = Non è in riproduzione nulla. Avvia la coda per lavorare sui brani senza genere, o riproduci qualcosa per rietichettarlo.
tag-genres-no-genre = Ancora nessun genere
tag-genres-stop = Ferma la coda
tag-genres-untagged-count =
    { $count ->
        [one] { $count } brano senza genere
        [many] { $count } brani senza genere
       *[other] { $count } brani senza genere
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = Scrittura di { $done } di { $total }…

## tags- (editor dei tag)

tags-editor-add-tag = Aggiungi
tags-editor-clear-all = svuota tutto
tags-editor-form-view = Modulo
tags-editor-format-unsupported-all = I tag di questo formato non si possono ancora leggere né scrivere.
tags-editor-format-unsupported-some = Alcuni di questi file sono in un formato i cui tag non si possono ancora leggere né scrivere.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = e altri { $count }
tags-editor-guess-button = Deduci
tags-editor-guess-folded = { $status }, altri { $count } non mostrati
tags-editor-guess-help = / corrisponde alla cartella superiore, %skip% scarta
tags-editor-guess-match-count = { $hits } su { $total } corrispondono
tags-editor-guess-no-match = nessuna corrispondenza
tags-editor-guess-pattern-label = Schema
tags-editor-loading = Caricamento dei tag…
tags-editor-look-up = Cerca
tags-editor-multiple-values = Valori multipli
    .description = Mostrato in un campo il cui valore differisce tra i file scelti
tags-editor-clear-on-save = Svuota al salvataggio
tags-editor-additional-tags = Altri tag ({ $count })
tags-editor-remove = rimuovi
tags-editor-replace = sostituisci
tags-editor-replace-apply = Applica
tags-editor-replace-find = Trova
tags-editor-replace-help = Ogni corrispondenza viene riscritta. Con le regex attive, $1 inserisce il primo gruppo. I risultati vengono rifilati ai bordi.
tags-editor-replace-ignore-case = Ignora maiuscole/minuscole
tags-editor-replace-match-count = { $hits } su { $total } cambiano
tags-editor-replace-regex = Regex
tags-editor-replace-with = Sostituisci
    .description = Il testo che prende il posto di ogni corrispondenza
tags-editor-reveal = Mostra
tags-editor-save-errors = { $count } file non riusciti; { $error }
tags-editor-saving-progress = Salvataggio { $done }/{ $total }…
tags-editor-sort-names = Nomi di ordinamento
    .description = Mostra anche i campi dei nomi di ordinamento
tags-editor-table-view = Tabella
tags-editor-tag-columns = Altri tag
tags-editor-tag-field-conflict = il campo { $field } scrive questo tag
tags-editor-tag-key-placeholder = Nome del tag
tags-editor-tag-value-placeholder = Valore del tag
tags-editor-tags-section = Tag
tags-editor-unknown-partial = { $count } su { $total }
tags-editor-unread-count = Impossibile leggere i tag di { $failed } file su { $total }
tags-editor-will-clear = verrà svuotato
tags-editor-will-remove = verrà rimosso
tags-editor-window-title = zyv - Editor dei tag
tags-write-error-copy = impossibile copiare il file per scriverci ({ $reason })
tags-write-error-open = impossibile aprire la copia per scriverci ({ $reason })
tags-write-error-write = impossibile scrivere i tag ({ $reason })
tags-write-error-read = impossibile leggere il file ({ $reason })
tags-read-error-not-valid = non è un file { $format } valido
tags-read-error-no-frames = nessun frame audio MPEG trovato
tags-write-error-sync = impossibile salvare su disco la copia scritta ({ $reason })
tags-write-error-replace = impossibile mettere la copia scritta al posto del file ({ $reason })
tags-write-error-audio-changed = l'audio sarebbe cambiato, quindi il file è rimasto com'era
tags-write-error-verify = i tag riletti differiscono da quelli scritti, quindi il file è rimasto com'era
tags-write-error-other = impossibile scrivere i tag ({ $reason })
tags-write-error-unsupported = i tag dei file { $format } non si possono ancora scrivere
tags-write-error-fragmented = non si possono scrivere tag in un MP4 frammentato con offset assoluti
tags-guess-empty-segment = lo schema produce un nome di cartella o di file vuoto
tags-guess-no-placeholders = nessun segnaposto
tags-guess-placeholders = Segnaposto
tags-guess-skip-renders-nothing = %skip% non ha nulla da produrre
tags-guess-unclosed = % non chiuso
tags-guess-unknown-placeholder = segnaposto sconosciuto %{ $name }%
tags-matcher-blocked-arm = Arma un campo per applicare
tags-matcher-blocked-no-match = Nessun risultato da applicare
tags-matcher-blocked-pick = Scegli un risultato
tags-matcher-blocked-writing = Scrittura dei tag…
tags-matcher-identify = Identifica dal suono
tags-matcher-identify-no-duration = Nessuna durata del brano per l'identificazione
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } risultato
        [many] { $count } risultati
       *[other] { $count } risultati
    }
tags-matcher-no-matches = Nessun risultato trovato
tags-matcher-pick-match = Scegli un risultato
tags-matcher-search-failed = Ricerca non riuscita: { $error }
tags-matcher-searching = Ricerca in corso…
tags-matcher-tagging = Tagging di { $track }
tags-matcher-window-title = zyv - Trova i metadati
tags-rename-blocked-cue = brano cue, senza un file proprio
tags-rename-blocked-duplicate = due brani danno questo nome
tags-rename-blocked-occupied = c'è già un file lì
tags-rename-blocked-outside-roots = fuori da ogni radice della libreria
tags-rename-blocked-unresolved = non ancora nel catalogo
tags-rename-left-at = { $error }; il file ora è { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors = { $count } file non riusciti; { $error }
tags-rename-moving = Spostamento { $done }/{ $total }…
tags-rename-nothing-to-move = Nulla da spostare
tags-rename-pattern-help = / crea una cartella dalla radice della libreria, senza / rinomina sul posto, l'estensione segue il file
tags-rename-pattern-section = Schema
tags-rename-preview-section = Anteprima
tags-rename-unchanged = invariato
tags-rename-will-move = { $count } su { $total } verranno spostati
tags-rename-window-title = zyv - Rinomina file
tags-repair-affected-files = File interessati
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Riparazione
tags-repair-check-to-repair = Spunta un file per ripararlo
tags-repair-count = { $count } file
tags-repair-count-so-far = { $count } finora
tags-repair-label-scope = ambito
tags-repair-no-affected = Nessun file interessato trovato.
tags-repair-no-folder = Nessuna cartella da analizzare; aggiungine una alla libreria o sceglila.
tags-repair-pick-folder = Scegli una cartella…
tags-repair-progress = Riparazione { $done }/{ $total }…
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Ripara
        [one] Ripara ({ $count })
        [many] Ripara ({ $count })
       *[other] Ripara ({ $count })
    }
tags-repair-result =
    { $count ->
            [one] Riparato { $count } file
            [many] Riparati { $count } file
           *[other] Riparati { $count } file
        }
tags-repair-result-failed = Riparati: { $count }, non riusciti: { $failed }
tags-repair-scan = Scan
tags-repair-scan-first = Analizza prima
tags-repair-scan-hint = Analizza per trovare i file con danni ai tag che una riscrittura ripara.
tags-repair-select-all = Seleziona tutto
tags-repair-select-none = Nessuna selezione
tags-repair-whole-library = Tutta la libreria
tags-repair-window-title = zyv - Riparazione dei tag

## tasks- (attività)

tasks-acoustic-all-described =
    { $count ->
            [one] L'unico brano analizzato è descritto da { $label }
            [many] Tutti i { $count } brani analizzati sono descritti da { $label }
           *[other] Tutti i { $count } brani analizzati sono descritti da { $label }
        }
tasks-acoustic-off = La descrizione del suono dei brani è disattivata in Impostazioni, sotto Libreria
tasks-acoustic-partial = { $label } descrive { $embedded } dei { $total } brani analizzati
tasks-analyzing = Analisi { $progress }
tasks-bake-writing = Scrittura dei tag…
tasks-chip-count =
    { $count ->
            [one] { $count } attività
            [many] { $count } attività
           *[other] { $count } attività
        }
tasks-convert-starting = Avvio di ffmpeg…
tasks-converting = Conversione { $progress }
tasks-count-of-total = { $done } di { $total }
tasks-embedding = Incorporamento { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } con { $workers }
tasks-import-failed = L'ultima importazione non è riuscita: { $error }
tasks-import-reading = Lettura dell'elenco dei brani amati…
tasks-import-unmatched = Senza corrispondenza in questa libreria: { $count }
tasks-importing = Importazione { $progress }
tasks-job-acoustic = Analisi acustica
tasks-job-convert = Conversione audio
tasks-job-loved-import = Brani amati su Last.fm
tasks-job-plays-import = Conteggi di ascolto Last.fm
tasks-job-replaygain = ReplayGain
tasks-job-scan = Analisi della libreria
tasks-job-tempo = Analisi del tempo
tasks-last-pass-stopped = L'ultima passata si è interrotta: { $reason }
tasks-last-run-finished = Ultima esecuzione terminata, completati: { $count }
tasks-last-run-stopped = Ultima esecuzione interrotta dopo { $count }
tasks-library-busy = La libreria è occupata
tasks-library-scanning = La libreria è in analisi
tasks-measuring = Misurazione { $progress }
tasks-model-downloading = Un modello è ancora in download
tasks-no-library-window = Non c'è nessuna finestra della libreria aperta, quindi queste non si possono avviare da qui
tasks-nothing-to-measure = Ancora nulla di analizzato da misurare
tasks-rg-all-gain =
    { $count ->
            [one] L'unico brano ha un guadagno per la riproduzione
            [many] Tutti i { $count } brani hanno un guadagno per la riproduzione
           *[other] Tutti i { $count } brani hanno un guadagno per la riproduzione
        }
tasks-rg-partial = { $missing } brani su { $total } non hanno un guadagno
tasks-scan-folder-count =
    { $count ->
        [one] { $count } cartella
        [many] { $count } cartelle
       *[other] { $count } cartelle
    }
tasks-scan-last-scanned = { $folders }, ultima analisi { $ago } fa
tasks-scan-never-scanned = { $folders }, mai analizzate
tasks-scan-no-folders = Ancora nessuna cartella aggiunta. Aggiungine una in Impostazioni, sotto Libreria
tasks-start-analyze-missing = Analizza i mancanti
tasks-start-measure-missing = Misura i mancanti
tasks-start-rescan = Rianalizza
tasks-stop = Ferma
tasks-stopping = Interruzione…
tasks-tempo-all =
    { $count ->
        [one] L'unico brano ha un tempo
        [many] Tutti i { $count } brani hanno un tempo
       *[other] Tutti i { $count } brani hanno un tempo
    }
tasks-tempo-counted =
    { $count ->
        [one] L'unico brano ha un tempo
        [many] { $count } brani hanno un tempo
       *[other] { $count } brani hanno un tempo
    }
tasks-tempo-off = Il calcolo del tempo dei brani è disattivato in Impostazioni, sotto Libreria
tasks-tempo-partial = { $missing } brani su { $total } non hanno un tempo
tasks-tempo-refused =
    { $count ->
        [one] Un brano non ha un battito che zyv riesca a contare
        [many] { $count } brani non hanno un battito che zyv riesca a contare
       *[other] { $count } brani non hanno un battito che zyv riesca a contare
    }
tasks-timing = Cronometraggio { $progress }
tasks-filling = Completamento { $progress }
tasks-job-sortnames = Nomi di ordinamento
tasks-sortnames-all =
    { $count ->
        [one] L'unico artista ha un nome di ordinamento
        [many] Tutti i { $count } artisti hanno un nome di ordinamento
       *[other] Tutti i { $count } artisti hanno un nome di ordinamento
    }
tasks-sortnames-non-latin = , di cui { $count } non in caratteri latini, { $estimate }
tasks-sortnames-nothing = Ancora nulla di analizzato da cercare
tasks-sortnames-partial = { $missing } artisti su { $total } non hanno un nome di ordinamento
tasks-start-fill-missing = Completa i mancanti
tasks-job-romanize = Romanizzazione
tasks-reading-takes = , leggerli richiede { $estimate }
tasks-romanize-all =
    { $count ->
        [one] L'unico titolo, album o artista ha un nome di ordinamento
        [many] Tutti i { $count } titoli, album e artisti hanno un nome di ordinamento
       *[other] Tutti i { $count } titoli, album e artisti hanno un nome di ordinamento
    }
tasks-romanize-nothing = Ancora nulla di analizzato da leggere
tasks-romanize-partial = { $missing } titoli, album e artisti su { $total } non hanno un nome di ordinamento
tasks-romanizing = Lettura { $progress }
tasks-romanize-skipped = Saltati per mancanza del dizionario giapponese: { $count }
tasks-romanize-skipping = { $kanji } di questi sono kanji e richiedono il dizionario giapponese da Impostazioni > Libreria
tasks-start-romanize = Romanizza
tasks-tip = Apri le attività della libreria
tasks-window-title = zyv - Attività
tasks-working-out-missing = Ricerca di ciò che manca…
tasks-rest-takes = , il resto richiede { $estimate }
tasks-measuring-takes = , misurarli richiede { $estimate }
tasks-working-out-takes = , calcolarli richiede { $estimate }
tasks-time-left = , mancano { $left }
tasks-failed-suffix = (non riusciti: { $count })
tasks-file-suffix = – { $file }
tasks-no-beat-suffix = (senza battito chiaro: { $count })
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- (tema)

theme-toggle-to-dark = Passa al tema scuro
theme-toggle-to-light = Passa al tema chiaro

## tile- (tessere)

tile-face-mosaic = Mosaico di copertine
tile-face-tinted = Mosaico tinto
tile-face-gradient = Scheda sfumata
tile-face-color = Scheda a colore

## toast- (notifiche)

toast-copied = Copiato negli appunti

## track- (informazioni sul brano)

track-plays-count =
    { $count ->
            [one] { $digits } ascolto
            [many] { $digits } ascolti
           *[other] { $digits } ascolti
        }
track-title-not-savable = Dai un titolo al brano per salvarlo
track-title-saving = Salvataggio del titolo…
track-title-window-title = zyv - Rinomina il brano
track-info-color-output-chip = Colora il chip dell'uscita
    .description = Mostra nel colore del chip il ripiego sul mixer condiviso o un brano ricampionato; se spento, lo indica un piccolo segnale di avviso
track-info-cycle-every = Alterna ogni
    .description = Quanto resta visibile ogni gruppo di righe prima del successivo
track-info-cycle-rows = Alterna le righe
    .description = Passa da una riga all'altra invece di mostrarle tutte insieme
track-info-delay = Ritardo
    .description = Quanto a lungo una riga che scorre si ferma a ogni estremità
track-info-marquee = Scorrimento
    .description = Cosa fa una riga troppo lunga per il pannello
track-info-menu-overflow = Eccedenza
track-info-next = Successivo: { $line }
track-info-opening = apertura…
track-info-output-fallback = Il dispositivo ha rifiutato l'uscita esclusiva, quindi la riproduzione passa dal mixer condiviso. Il dispositivo ha segnalato: { $reason }
track-info-output-resample-exclusive = Questo file è a { $source } kHz e la scheda ha preso { $device } kHz, quindi ogni campione viene convertito in uscita. Il dispositivo non voleva lavorare alla frequenza propria del file.
track-info-output-resample-mixer = Questo file è a { $source } kHz e il mixer lavora a { $device } kHz, quindi ogni campione viene convertito in uscita. La modalità esclusiva darebbe invece alla scheda la frequenza propria del file.
track-info-output-resample-exclusive-stream = Questo stream è a { $source } kHz e la scheda ha preso { $device } kHz, quindi ogni campione viene convertito in uscita. Il dispositivo non voleva lavorare alla frequenza propria dello stream.
track-info-output-resample-mixer-stream = Questo stream è a { $source } kHz e il mixer lavora a { $device } kHz, quindi ogni campione viene convertito in uscita. La modalità esclusiva darebbe invece alla scheda la frequenza propria dello stream.
track-info-overflow-loop = Ciclo
track-info-overflow-scroll = Scorri
track-info-overflow-truncate = Tronca
track-info-queued-count = In coda: { $count }
track-info-row-size = Dimensione della riga { $number }
    .description = Quanto è grande il testo di questa riga
track-info-speed = Velocità
    .description = Quanto velocemente scorre una riga lunga
track-info-text-size = Dimensione del testo
    .description = Quanto è grande il testo
track-info-preset-ticker = Telescrivente
track-info-preset-stacked = Impilato
track-info-preset-technical = Tecnico
track-info-preset-rotating = A rotazione

## tracking- (inseguimento)

tracking-title = Inseguimento
tracking-follow = Segui la riproduzione
    .description = Mostra il brano in riproduzione e scorri fin lì a ogni cambio
tracking-resume = Riprendi a riposo
    .description = Torna al brano in riproduzione quando smetti di sfogliare
tracking-smooth = Scorrimento fluido
    .description = Scivola fino al brano invece di saltare

## transport- (trasporto)

transport-favourite-add = Aggiungi ai preferiti
transport-favourite-half-here = Preferito qui, non sul servizio del plugin. Clic per aggiungerlo lì
transport-favourite-half-there = Preferito sul servizio del plugin, non qui. Clic per aggiungerlo qui
transport-favourite-nothing = Nulla da aggiungere ai preferiti
transport-favourite-remove = Rimuovi dai preferiti
transport-live = DIRETTA
transport-live-opening = Connessione alla stazione
transport-opening-track = Apertura del brano
transport-live-reconnecting = Lo stream è caduto; riconnessione
transport-live-dropped = Lo stream non c'è più
transport-live-jump = Torna alla diretta
transport-pieces = Elementi
    .description = Trascina lungo una riga per riordinare e tra le righe per spostare; la x e il più di un chip nascondono e mostrano

## tray- (area di notifica)

tray-open = Apri
tray-pause = Pausa
tray-play = Riproduci
tray-quit = Esci

## unit- (unità)

unit-percent = { $value }%

## updater- (aggiornamenti)

updater-already-latest = Questa è già l'ultima versione
updater-checksum-mismatch = il checksum del download è { $digest }, non { $expected } come indica il rilascio
updater-checksum-missing-entry = { $sums } non ha una voce per { $name }
updater-no-asset = Il rilascio non ha un download chiamato { $name }
updater-no-checksums = Il rilascio non ha { $sums }
updater-no-release-build = Questa build non si aggiorna da sola; prendi le nuove versioni dove hai preso questa
updater-overran = Il download era più lungo di quanto dichiarato dal rilascio
updater-short = Il download si è fermato dopo { $done } byte su { $bytes }
updater-size-mismatch = Il server ha annunciato { $claimed } byte, ma il rilascio è di { $bytes } byte

## valign- (allineamento verticale)

valign-row = Allineamento verticale
    .description = Dove va il contenuto quando il pannello ha altezza in più
valign-top = In alto
    .description = Metti il contenuto in alto
valign-middle = Al centro
valign-bottom = In basso

## viz- (visualizzazioni)

viz-section-analysis = Analisi
viz-section-color = Colore
viz-section-peaks = Picchi
viz-section-playback = Riproduzione
viz-section-scale = Scala
viz-section-signal = Segnale

## volume- (volume)

volume-item-icon = Icona
volume-item-slider = Cursore
volume-item-percent = Percentuale
    .description = Il volume come numero
volume-pieces = Elementi
    .description = Trascina lungo la barra per riordinare; trascina tra le righe, o usa la x e il più di un chip, per nascondere e mostrare. Con la percentuale nascosta la mostra il suggerimento dell'altoparlante
volume-readout = Indicatore
    .description = Mostra il livello in percentuale o come guadagno in decibel applicato
volume-readout-decibels = Decibel
volume-readout-percent = Percentuale
volume-stretch = Estendi
    .description = Lascia che il cursore riempia il pannello invece di limitarne la larghezza
volume-tip-mute = Disattiva l'audio
volume-tip-mute-level = Disattiva l'audio, { $level }
volume-tip-unmute = Riattiva l'audio
volume-tip-unmute-level = Riattiva l'audio, { $level }
volume-preset-fader = Fader
volume-preset-icon-only = Solo icona

## vu- (VU meter)

vu-ballistics = Balistica
    .description = VU integra il volume lentamente; Picco scatta su e scende dolcemente
vu-ballistics-peak = Picco
vu-ballistics-vu = VU
vu-cap-gravity = Caduta dei cappucci
    .description = Con quanta forza ricadono i segni di picco quando l'indicatore cala
vu-channels = Canali
    .description = Dividere la coppia stereo o unirla in un solo indicatore
vu-channels-mono = Mono
vu-channels-stereo = Stereo
vu-db-scale = Scala dB
    .description = Disegnare linee guida etichettate ai segni dei dB dietro gli indicatori
vu-gradient-mode = Sfumatura
    .description = Colorare gli indicatori secondo il livello: la rampa del tema, i colori della copertina con il tema del brano o una coppia personalizzata
vu-hold-on-pause = Blocca in pausa
    .description = Congela gli indicatori in pausa invece di lasciarli cadere al silenzio
vu-orientation = Orientamento
    .description = Il bordo da cui crescono gli indicatori
vu-peak-caps = Cappucci dei picchi
    .description = Tenere un segno al picco recente di ogni indicatore
vu-section-meter = Indicatore
vu-segment-gap = Spazio tra i segmenti
    .description = La fuga tra le celle di una pila
vu-segment-height = Altezza dei segmenti
    .description = Quanto è alta ogni cella di una pila
vu-style = Stile
    .description = Una colonna piena o segmenti tipo LED
vu-style-continuous = Continuo
vu-style-segments = Segmenti
vu-preset-analog = Analogico
vu-preset-led-ladder = Scala di LED
vu-preset-peak-hold = Tenuta dei picchi
vu-preset-mono-strip = Striscia mono

## wall- (parete di copertine)

wall-dim-always = Sempre
    .description = Tieni le tessere in secondo piano anche quando non suona nulla; solo la tessera sotto il puntatore si vede per intero
wall-dim-amount = Intensità dell'attenuazione
    .description = Quanto sbiadiscono le altre tessere; 100% le nasconde
wall-gap = Spazio
    .description = Spazio tra le tessere
wall-name-alignment = Allineamento dei nomi
    .description = Allinea le didascalie sotto le loro tessere
wall-rounding = Arrotondamento
    .description = Arrotonda gli angoli di ogni tessera; 100% è un cerchio
wall-section-picking = Scelta
wall-show-counts = Mostra i conteggi
    .description = Il conteggio di album e brani sotto ogni nome
wall-tile-size = Dimensione delle tessere
    .description = Il lato più ampio delle tessere; le colonne si dividono la larghezza del pannello in parti uguali

## waveform- (forma d'onda)

waveform-bar-gap = Spazio tra le barre
    .description = Spazio tra le barre; senza spazio si fondono in un'unica forma
waveform-bar-width = Larghezza delle barre
    .description = Larghezza di ogni barra della striscia
waveform-outline = Contorno
    .description = Tracciare il contorno delle barre invece di riempirle
waveform-loudness = Banda di loudness
    .description = Disegnare la sonorità come una banda più piatta dentro i picchi
waveform-shade-played = Ombreggia la parte ascoltata
    .description = Colorare lo sfondo dietro la parte già riprodotta
waveform-split-bars = Colori delle barre separati
    .description = Colorare le barre ai due lati della testina con colori propri
waveform-played-bars = Barre ascoltate
    .description = Colore delle barre dietro la testina
waveform-unplayed-bars = Barre non ascoltate
    .description = Colore delle barre davanti alla testina
waveform-gradient-mode = Fonte del colore
    .description = Da dove le barre prendono i colori
waveform-scrobble-marker = Segno dello scrobble
    .description = Segnare il punto in cui il brano conta come scrobblato
waveform-bookmarks = Segnalibri
    .description = Mostrare i segnalibri del brano come chevron lungo il bordo inferiore
waveform-split-channels = Separa i canali
    .description = Disegnare i canali sinistro e destro su righe separate
waveform-live-mode = Forma dal vivo
    .description = Cosa disegna la striscia mentre suona uno stream dal vivo
waveform-live-trace = Traccia
waveform-live-motion = Movimento
waveform-live-window = Finestra dal vivo
    .description = Secondi dello stream coperti dalla traccia che scorre
waveform-live-expression = Espressione del movimento
    .description = La forma disegnata per uno stream dal vivo, in x e nel tempo t
waveform-live-expression-error = { $reason }, quindi la barra disegna la forma predefinita
waveform-section-live = Dal vivo
waveform-streaming = STREAMING
waveform-unavailable = Nessuna forma d'onda per questo brano
waveform-preset-progress = Avanzamento
waveform-preset-solid = Piena
waveform-preset-outline = Contorno
waveform-preset-stereo = Stereo
waveform-preset-blocks = Blocchi

## welcome- (benvenuto)

welcome-add-folder = Aggiungi cartella
welcome-folder-added = { $folder } ora è nella libreria; i suoi brani compaiono man mano che vengono letti
welcome-folder-busy = La libreria è occupata; aggiungi di nuovo { $folder } quando ha finito
welcome-and = e
welcome-back = Indietro
welcome-card-menubar-title = Barra dei menu
welcome-card-music-title = Musica
welcome-card-panels-title = Pannelli
welcome-card-playback-title = Riproduzione
welcome-card-rearranging-title = Riordinare
welcome-card-settings-title = Impostazioni
welcome-close = Chiudi
welcome-design-mode-note = Per riordinare serve la modalità progettazione, attiva di serie in cima a quel menu. Disattivata blocca il layout, così una configurazione finita non si sposta.
welcome-done = Fatto
welcome-drop-note = Rilascialo sul bordo di un pannello per dividerlo lì o al centro per condividere un gruppo di schede; «Sgancia» nel suo menu gli dà una finestra a sé.
welcome-key-left-click = Clic sinistro
welcome-key-middle-mouse = Tasto centrale
welcome-layout-note = Salva una disposizione come layout; un'area di lavoro riunisce layout e tavolozza in uno stile condivisibile.
welcome-menu-add = Aggiungi al menu delle app
    .description = Aggiungi una voce di avvio e le associazioni dei file per questa AppImage
welcome-menu-failed = Impossibile aggiungere la voce di menu
welcome-menu-not-now = Non ora
welcome-menu-note = Un'AppImage non si registra da sola. Questo aggiunge una voce di avvio e le associazioni dei file audio; fuori dalla tua cartella home non cambia nulla.
welcome-menu-title = Aggiungere zyv al menu delle app?
welcome-menubar-after = due volte per lasciarla visibile.
welcome-menubar-before = Con la barra dei menu nascosta, tieni premuto
welcome-menubar-mid = per farla riapparire sopra il dock, o tocca
welcome-music-note = zyv la analizza nella libreria e i file restano dove sono. Altre cartelle si aggiungono nelle impostazioni, sotto Libreria.
welcome-next = Avanti
welcome-or = o
welcome-panels-note = Ogni superficie è un pannello, e il menu Pannelli della barra dei menu ne apre altri.
welcome-playback-after = spostano avanti e indietro nel brano.
welcome-playback-before = avvia o mette in pausa la riproduzione;
welcome-quickplay-after = e parte.
welcome-quickplay-before = apre la riproduzione rapida: scrivi un brano, premi
welcome-rearrange-after = in un punto qualsiasi di un pannello per spostarlo.
welcome-rearrange-before = Trascina una scheda, o tieni premuto
welcome-settings-hint-after = apre le impostazioni: tavolozza, trasparenza e comportamento.
welcome-shelf-caption = Sceglierne una sostituisce lo stile della finestra principale e chiude il tour. Questa finestra è sempre disponibile in Applicazione > Benvenuto.
welcome-stage-lead-quick-start = Scegli un'area di lavoro e la finestra principale passa a quella: layout, tavolozza, tutto lo stile.
welcome-stage-lead-welcome = Un lettore musicale e una libreria che disponi tu.
welcome-stage-title-quick-start = Avvio rapido
welcome-stage-title-welcome = Benvenuto in zyv
welcome-step-hint-after = , o con i pulsanti qui sotto.
welcome-step-hint-before = Vai avanti con
welcome-tile-by = di { $author }
welcome-tour-intro = Un breve giro di dove entra la musica e di dove si imposta lo stile. Finisce sullo scaffale delle aree di lavoro incluse, un clic ciascuna.
welcome-window-title = zyv - Benvenuto

## window- (controlli della finestra)

window-controls-close = Chiudi
window-controls-maximize = Ingrandisci
window-controls-mini-toggle = Passa a mini
window-controls-minimize = Riduci a icona
window-controls-pieces = Pulsanti
    .description = Trascina lungo la barra per riordinare; trascina tra le righe, o usa la x e il più di un chip, per nascondere e mostrare. Il pulsante mini appare quando è assegnato un layout mini
window-controls-pin = Fissa
window-controls-pin-mini-only = Fissa solo in mini
    .description = Mostra la puntina solo mentre la finestra è nel layout mini. Fissare su Wayland richiede KWin e un'installazione fuori da Flatpak
window-controls-pin-tip-off = Non tenere più sopra le altre finestre
window-controls-pin-tip-on = Tieni sopra le altre finestre
window-controls-style = Stile
    .description = Icone piatte, o i semafori di macOS
window-controls-style-icons = Icone
window-controls-title = Controlli della finestra
window-controls-traffic-lights = Semafori

## workspace- (aree di lavoro)

workspace-apply-body = Sostituisce l'intero stile: layout, tavolozza, aspetto.
workspace-apply-failed = Non è stato possibile leggere questo spazio di lavoro, quindi non è cambiato nulla.
workspace-apply-imported-body = È salvata tra le tue aree di lavoro. Applicarla ora sostituisce l'intero stile: layout, tavolozza, aspetto.
workspace-apply-imported-title = “{ $name }” importata
workspace-apply-screen-shader-named = Applica lo shader di overlay { $name } sull'intera finestra.
workspace-apply-screen-shader-plain = Applica uno shader di overlay sull'intera finestra.
workspace-apply-shader-count =
    { $count ->
            [one] Include { $count } shader: { $names }
            [many] Include { $count } shader: { $names }
           *[other] Include { $count } shader: { $names }
        }
workspace-requires-missing =
    { $count ->
            [one] Usa un plugin che non è attivo: { $plugins }
            [many] Usa { $count } plugin che non sono attivi: { $plugins }
           *[other] Usa { $count } plugin che non sono attivi: { $plugins }
        }
workspace-apply-shaders-approve-body = Approvarli li lascia girare su questa macchina. Applicare senza di loro lascia lo stile spoglio, con gli shader ancora nel suo pool.
workspace-apply-shaders-plain-body = Applicare senza di loro lascia lo stile spoglio, con gli shader ancora nel suo pool.
workspace-byline-author = di { $author }
workspace-byline-version = versione { $version }
workspace-context-add-panel = Aggiungi pannello
workspace-dialog-apply = Applica
workspace-dialog-apply-title = Applicare “{ $name }”?
workspace-dialog-approve-apply = Approva e applica
workspace-dialog-cancel = Annulla
workspace-dialog-close = Chiudi
workspace-dialog-close-title = Chiudere “{ $name }”?
workspace-dialog-export = Esporta
workspace-dialog-layout-name-placeholder = Nome del layout
workspace-dialog-not-now = Non ora
workspace-dialog-overwrite = Sovrascrivi
workspace-dialog-overwrite-title = Sovrascrivere “{ $name }”?
workspace-dialog-save = Salva
workspace-dialog-save-layout-title = Salva il layout
workspace-dialog-save-workspace-title = Salva l'area di lavoro
workspace-dialog-with-shaders = Con gli shader
workspace-dialog-without-shaders = Senza shader
workspace-dialog-workspace-name-placeholder = Nome dell'area di lavoro
workspace-drop-add-queue = Aggiungi alla coda
workspace-drop-play-now = Riproduci ora
workspace-hint-or = o
workspace-hint-then = poi
workspace-import = Importa
workspace-launcher-hint = Aggiungi il tuo primo pannello per iniziare, o scegli un preset in Area di lavoro > Applica area di lavoro
workspace-launcher-need-help = Serve aiuto?
workspace-launcher-open-welcome = Apri la finestra di benvenuto
workspace-launcher-title = Una finestra vuota
workspace-layout-apply-body = Sostituisce il layout attuale di questa finestra.
workspace-layout-overwrite-body = Sostituisce il layout salvato con quello attuale.
workspace-layout-preset-restore-failed = Il preset di layout di questa finestra non è stato ripristinato, quindi parte vuota.
workspace-layout-restore-failed = Il layout salvato non è stato ripristinato, quindi questa finestra parte vuota.
workspace-mini-tip-back = Torna al layout completo
workspace-mini-tip-shrink = Riduci a mini lettore
workspace-overwrite-body = Sostituisce l'area di lavoro salvata con lo stile attuale.
workspace-panel-locked-close-body = Questo pannello è fissato al suo posto. Chiuderlo lo toglie dal layout.
workspace-save-current = Salva l'attuale
workspace-screen-shader-hint-before = Disattivalo in qualsiasi momento con
workspace-workspace-restore-failed = Il layout dell'area di lavoro non è stato ripristinato, quindi questa finestra parte vuota.
workspace-shipped-default = (Predefinita)
workspace-shipped-default-blurb = zyv così come esce dalla scatola: superfici traslucide sopra il desktop, nessuna cornice della finestra, colori dalla copertina disattivati. Il punto di partenza da cui si discosta ogni altro stile qui.
workspace-shipped-critters-blurb = L'intera app come una stampa a 1 bit: un retino ordinato su ogni superficie, toni che si schiacciano con il sub-basso e un muro di rumore che si contorce con il brano, sulla scia delle stampe che l'hanno ispirata.
workspace-shipped-diffuse-blurb = Solo l'album in riproduzione: la copertina e la scheda di riproduzione come un unico gruppo che riempie la finestra, superfici trasparenti sopra lo sfondo, senza giunture. La libreria, la coda e i testi aspettano in un cassetto sul bordo destro, che scivola sopra la musica quando si passa sulla maniglia. Monocromatica, così il colore arriva dalle copertine.
workspace-shipped-metro-blurb = Pannelli piatti e righe spaziose in Segoe UI, con i colori dalla copertina attivi perché l'intera tavolozza segua la copertina in riproduzione.
workspace-shipped-phosphor-blurb = Tutto a spaziatura fissa. Consolas, verde su nero, nessuna copertina nella riproduzione rapida: un terminale che per caso suona musica.
workspace-shipped-vinylux-blurb = Un rendering circolare a CD della copertina, i campi dei metadati a sinistra e i brani raggruppati per album con i punti di valutazione.
workspace-shipped-dentreck-blurb = Il layout con cui tutto questo progetto discute. Pannelli opachi, colonne di filtro per artista e album, una tabella dei brani fitta e la barra dei menu proprio dove è sempre stata.
workspace-shipped-llama-klangor-blurb = Un altro lettore classico come lo ricordi più che com'era: Tahoma, scuro, senza cornice, uno spettro a puntini in alto e una modalità tendina nel layout mini.

## dictionary- (dizionario)

dictionary-summary-ipadic = Il dizionario giapponese dietro le letture dei kanji. Senza di esso kana e hangul si romanizzano comunque e il cinese si legge comunque in pinyin, ma un titolo in kanji viene saltato
font-picker-default = Predefinito
font-picker-search = Cerca caratteri
status-report-indexed = { $count } indicizzati
status-report-unchanged = { $count } invariati
status-report-untagged = { $count } senza tag
status-report-removed = { $count } rimossi
status-report-unreachable =
    { $count ->
        [one] { $count } cartella irraggiungibile
        [many] { $count } cartelle irraggiungibili
       *[other] { $count } cartelle irraggiungibili
    }
status-report-stopped-early = interrotto prima della fine
status-report-updated = { $count } aggiornati
status-report-renamed = { $count } rinominati

## reason-
reason-no-connection = nessuna connessione
reason-not-utf8 = il contenuto non è UTF-8 valido
reason-cut-short = la richiesta è stata interrotta: un comando è in attesa
reason-bad-url = indirizzo non valido
reason-unknown-scheme = l'indirizzo non è né http né https
reason-too-many-redirects = troppi reindirizzamenti
reason-bad-status = impossibile leggere la riga di stato della risposta
reason-bad-header = impossibile leggere un'intestazione della risposta
reason-http-error = errore del protocollo HTTP
reason-bad-proxy = impostazione del proxy non valida
reason-proxy-unreachable = il proxy non è raggiungibile
reason-proxy-refused = il proxy ha rifiutato le credenziali
reason-host-not-found = nome host non trovato
reason-connect-failed = impossibile stabilire la connessione
reason-network-error = la connessione si è interrotta
reason-service-returned = il servizio ha risposto { $status }
reason-server-returned = il server ha risposto { $status }
reason-no-trash = nessun cestino utilizzabile
reason-not-trashed = impossibile spostarlo nel cestino
reason-not-appimage = zyv non è avviato da un'AppImage
reason-no-data-folder = nessuna cartella dei dati utente in cui mettere la voce
reason-nothing-to-measure = non è rimasto nulla da misurare
reason-nothing-to-analyze = non è rimasto nulla da analizzare
reason-nothing-to-romanize = non è rimasto nulla da romanizzare
reason-cancelled = annullato
reason-server-error = il server ha restituito un errore
reason-unrecognized-answer = la risposta non è stata compresa
reason-no-token = nessun token nella risposta
reason-no-session = nessuna sessione nella risposta
reason-no-weights = questo modello non ha pesi
reason-no-audiodb-key = nessuna chiave TheAudioDB
reason-no-acoustid-key = nessuna chiave applicazione AcoustID
reason-no-image = il server non ha restituito alcuna immagine
reason-system-eacces = permesso negato
reason-system-eperm = operazione non consentita
reason-system-enoent = file o cartella inesistente
reason-system-enospc = spazio esaurito sul disco
reason-system-edquot = quota del disco superata
reason-system-erofs = il disco è di sola lettura
reason-system-eexist = esiste già
reason-system-eisdir = è una cartella
reason-system-enotdir = una parte del percorso non è una cartella
reason-system-enotempty = la cartella non è vuota
reason-system-eio = errore di input/output
reason-system-ebusy = file o dispositivo occupato
reason-system-etxtbsy = il file è in uso
reason-system-exdev = si trova su un altro file system
reason-system-enametoolong = il nome è troppo lungo
reason-system-eloop = troppi collegamenti simbolici
reason-system-emfile = troppi file aperti
reason-system-enomem = memoria insufficiente
reason-system-econnrefused = connessione rifiutata
reason-system-etimedout = connessione scaduta
reason-system-ehostunreach = host non raggiungibile
reason-system-enetunreach = rete non raggiungibile
reason-system-econnreset = la connessione è stata reimpostata
reason-system-epipe = la connessione è stata chiusa
