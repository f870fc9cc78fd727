### Traduction française de zyv (fr). Elle reflète la source en-CA clé pour
### clé et dans le même ordre ; les variables restent telles quelles.
###
### Glossaire (un seul mot par notion, partout le même) :
###   track = morceau (pl. morceaux) · album = album · artist = artiste
###   queue = file d'attente · playlist = liste de lecture
###   panel = panneau · workspace = espace de travail · layout = disposition
###   shader = shader · preset = préréglage · scrobble = scrobbler, scrobble
###   pass = passe · library = bibliothèque · folder = dossier · tag = tag
###   cover = pochette · bookmark = signet · signal = signal · route = liaison
###   slot = emplacement · listen = écoute · backdrop = arrière-plan · overlay = surimpression
###   seek bar = barre de lecture · knob = bouton · chip = puce · settings = paramètres
###   reading (nom romanisé) = lecture latine · vouvoiement. Formats, protocoles et
###   services (FLAC, ReplayGain, MPRIS, Last.fm, Subsonic, Milkdrop, WGSL) restent tels quels.

## about- (À propos)

about-check-failed = Impossible de joindre GitHub
about-check-for-updates = Rechercher des mises à jour
about-checking = Vérification…
about-download = Télécharger
about-downloading = Téléchargement… { $percent } %
about-get-it = L'obtenir
about-license-lead = Licence :
about-notice-lead = Mentions de tiers :
about-release-notes = Notes de version
about-restart-now = Redémarrer maintenant
about-up-to-date = Vous avez la dernière version
about-update-failed = La mise à jour a échoué : { $error }
about-version = Version { $version }
about-version-available = La version { $version } est disponible
about-version-ready = La version { $version } est prête
about-window-title = zyv - À propos
about-copyright = Droits d'auteur

## ago- (temps écoulé)

ago-just-now = à l'instant
ago-minutes = il y a { $count } min
ago-hours = il y a { $count } h
ago-days = il y a { $count } j
ago-weeks = il y a { $count } sem.
ago-years =
    { $count ->
        [one] il y a { $count } an
        [many] il y a { $count } ans
       *[other] il y a { $count } ans
    }

## align- (alignement)

align-row = Alignement
    .description = Où va le contenu quand le panneau a de la place en trop

## arrange- (disposition des puces)

arrange-shown = Affichées
    .description = Les puces placées, dans l'ordre où elles s'affichent
arrange-hidden = Masquées
    .description = Les puces non placées ; faites-en glisser une vers le haut pour l'afficher
arrange-add-row = Ajouter une ligne

## art- (carrousel d'albums)

art-always = Garder les pochettes en retrait même quand rien ne joue ; seule la pochette survolée s'affiche en entier
art-convert = Convertir…
    .description = Convertir les morceaux choisis dans un autre format
art-covers-section = Pochettes
art-desaturate = Passer en niveaux de gris toutes les pochettes sauf celle de l'album en cours ; le survol rend ses couleurs à une pochette
art-dim-while-playing = Estomper toutes les pochettes sauf celle de l'album en cours ; le survol rallume une pochette
art-disc-style = Style du disque
art-edit-tags = Modifier les tags…
    .description = Ouvrir l'éditeur de tags sur les morceaux choisis
art-fill-panel = Remplir le panneau
art-follow-description = Défiler jusqu'à l'album en cours à chaque changement de morceau
art-glow = Lueur
art-label-position = Position de l'étiquette
art-letter-rail = Rail alphabétique
art-layout-section = Disposition
art-perspective = Perspective
art-recede = Recul
art-spacing = Espacement
art-stride = Pas
art-visible = Pochettes visibles
art-tilt = Inclinaison
art-reflections = Reflets
art-resume-description = Revenir en glissant à l'album en cours quand vous cessez de parcourir
art-shadows = Ombres
art-smooth-description = Glisser jusqu'à l'album au lieu de sauter
art-title = Carrousel d'albums
art-vertical-layout = Disposition verticale
art-preset-gallery = Galerie
art-preset-spotlight = Projecteur
art-preset-browse = Parcourir
art-preset-jukebox = Juke-box

## artist- (grille d'artistes)

artist-grid-clear-picked = Effacer les artistes choisis
    .description = Effacer les artistes choisis dans cette grille
artist-grid-desaturate = Désaturer pendant la lecture
    .description = Passer en niveaux de gris toutes les tuiles sauf celle de l'artiste en cours ; le survol rend sa couleur à une tuile
artist-grid-dim-while-playing = Estomper pendant la lecture
    .description = Estomper toutes les tuiles sauf celle de l'artiste en cours ; le survol rallume une tuile
artist-grid-follow-description = Défiler jusqu'à l'artiste en cours à chaque changement de morceau
artist-grid-group-mode = Une tuile par
    .description = L'artiste d'album crédité garde les invités d'un disque avec le groupe qui l'a publié ; l'artiste du morceau donne à chaque participation une tuile à part
artist-grid-pick-filters = Le choix filtre la bibliothèque
    .description = Cliquer sur un artiste restreint à cet artiste chaque panneau qui suit la recherche partagée ; désactivé, le clic reste une simple sélection
artist-grid-play-artists =
    { $count ->
        [one] Lire { $count } artiste
        [many] Lire { $count } artistes
       *[other] Lire { $count } artistes
    }
artist-grid-portraits = Portraits d'artistes
    .description = Afficher la photo de chaque artiste, cherchée une fois par nom et conservée sur le disque ; désactivé, la pochette du premier album s'affiche
artist-grid-resume-description = Revenir en glissant à l'artiste en cours quand vous cessez de parcourir
artist-grid-section-grouping = Regroupement
    .description = Comment les artistes sont regroupés en tuiles
artist-grid-show-names = Afficher les noms
    .description = Écrire l'artiste sous chaque tuile au lieu de seulement au survol
artist-grid-smooth-description = Glisser jusqu'à l'artiste au lieu de sauter
artist-grid-tally =
    { $albums ->
        [one] { $albums } album, { $tracks } morceau(x)
        [many] { $albums } albums, { $tracks } morceau(x)
       *[other] { $albums } albums, { $tracks } morceau(x)
    }
artist-grid-track-artist = Artiste du morceau
    .description = Une tuile pour chaque artiste de morceau
artist-grid-preset-spotlight = Projecteur
artist-grid-preset-compact = Compact
artist-grid-preset-browse = Parcourir
artist-grid-preset-shelf = Étagère
artist-grid-preset-portraits = Portraits

## autoeq- (AutoEq)

autoeq-window-title = AutoEq
autoeq-placeholder = Rechercher un casque ou des intra-auriculaires (p. ex. HD 600, AirPods, Zero)…
autoeq-search = Rechercher dans AutoEq
autoeq-searching = Recherche…
autoeq-loading = Chargement de la base AutoEq…
autoeq-none = Aucun profil de casque ne correspond à « { $text } »
autoeq-failed = Erreur AutoEq : { $reason }
autoeq-apply = Appliquer
autoeq-applied = Appliqué
autoeq-import-file = Importer un fichier de préréglage
autoeq-save = Enregistrer
autoeq-saved = Enregistré
    .description = Ce profil est enregistré sur cet ordinateur
autoeq-saved-info = Enregistré sous « { $name } »
autoeq-save-failed = Impossible d'écrire le fichier de préréglage
autoeq-applied-info = Appliqué : { $name } ({ $source })
autoeq-applied-info-preamp = Appliqué : { $name } ({ $source }), préampli { $db } dB
autoeq-imported-info = Importé : { $name }
autoeq-imported-info-preamp = Importé : { $name }, préampli { $db } dB
autoeq-read-failed = Impossible d'ouvrir le fichier : { $reason }
autoeq-parse-failed = Impossible de lire le profil : { $reason }
autoeq-import-untitled = Personnalisé

## bake- (intégration des métadonnées)

bake-window-title = zyv - Intégrer les métadonnées stockées
bake-title = Intégrer les métadonnées stockées
bake-intro = Écrit les métadonnées stockées dans les fichiers eux-mêmes, pour qu'un autre lecteur les lise aussi. Rien n'est recalculé.
bake-formats = MP3 et FLAC seulement ; les autres formats et les morceaux CUE sont ignorés
bake-source-lyrics = Paroles
bake-source-gain = ReplayGain
bake-source-acoustic = Descriptions acoustiques
bake-detail-nothing = rien de stocké à intégrer
bake-detail-only-skipped = rien à écrire, ignorés : { $skipped }
bake-detail-writes =
    { $count ->
            [one] { $count } fichier à écrire
            [many] { $count } fichiers à écrire
           *[other] { $count } fichiers à écrire
        }
bake-detail-writes-skipped =
    { $count ->
            [one] { $count } fichier à écrire, ignorés : { $skipped }
            [many] { $count } fichiers à écrire, ignorés : { $skipped }
           *[other] { $count } fichiers à écrire, ignorés : { $skipped }
        }
bake-error-read = Impossible de lire la bibliothèque : { $error }
bake-survey-counting = Examen de la bibliothèque…
bake-survey-progress = Lecture des tags, { $done } sur { $total }
bake-nothing-to-embed = Rien à intégrer : les fichiers contiennent déjà tout ce que zyv a stocké
bake-rewrites =
    { $count ->
        [one] { $count } fichier sera réécrit
        [many] { $count } fichiers seront réécrits
       *[other] { $count } fichiers seront réécrits
    }
bake-hint-before = Appuyez sur
bake-hint-key = Entrée
bake-hint-after = pour intégrer
bake-embed = Intégrer
bake-cancel = Annuler
bake-summary-files =
    { $count ->
        [one] { $count } fichier
        [many] { $count } fichiers
       *[other] { $count } fichiers
    }
bake-summary-updated = { $files } mis à jour
bake-summary-stopped = Arrêté après { $files } mis à jour
bake-summary-skipped = , ignorés : { $count }
bake-summary-failed = , échecs : { $count }

## biography- (biographie)

biography-active-between = Actif de { $from } à { $to }
biography-active-since = Actif depuis { $from }
biography-background = Arrière-plan
    .description = Le fanart de l'artiste derrière le texte, assombri et s'estompant vers le bas
biography-background-opacity = Opacité de l'arrière-plan
    .description = Avec quelle force le fanart transparaît derrière le texte
biography-cycle = Alterner les images d'en-tête
    .description = Faire défiler la bannière et les fanarts de l'artiste dans l'en-tête avec un fondu, et les parcourir à la main avec les flèches qui apparaissent au survol
biography-cycle-interval = Intervalle d'alternance
    .description = Combien de temps chaque image d'en-tête reste avant que la suivante apparaisse en fondu
biography-fill-width = Remplir la largeur
    .description = Laisser un en-tête haut occuper toute la largeur au lieu de rester limité et centré
biography-flag = Drapeau du pays
    .description = Afficher le pays par son drapeau au lieu de son code à deux lettres
biography-from-lastfm = Depuis Last.fm
biography-header-banner = Bandeau
    .description = La large bande du logo que TheAudioDB conserve pour l'artiste, dans l'en-tête
biography-header-blur = Ajuster avec fond flou
    .description = Sans les proportions, ajuster l'image entière dans la bande sur un lavis flou d'elle-même au lieu de la recadrer
biography-header-fanart = Fanart
    .description = Les fanarts 16:9 de l'artiste venant de TheAudioDB, dans l'en-tête
biography-header-height = Hauteur de l'en-tête
    .description = La hauteur de la bande d'en-tête en px, et la limite d'un en-tête gardé dans ses proportions
biography-header-image = Image d'en-tête
    .description = La large bannière de l'artiste en haut, ou le portrait s'il n'y a pas de bannière
biography-header-overlay = Titre sur l'en-tête
    .description = Poser le nom, l'origine et les années sur le bas de l'image d'en-tête au lieu de dessous
biography-keep-aspect = Conserver les proportions
    .description = Afficher l'en-tête dans ses propres proportions au lieu de le recadrer pour remplir une bande
biography-listeners-count =
    { $count ->
        [one] { $count } auditeur
        [many] { $count } auditeurs
       *[other] { $count } auditeurs
    }
biography-load-failed = Impossible de charger { $name } : { $reason }
biography-looking-up = Recherche de { $name }
biography-name-source = Nom depuis
    .description = Quelle étiquette nomme l'artiste : l'artiste du morceau, ou l'artiste de l'album pour une compilation ou un disque plein d'invités
biography-no-artist-tag = Aucun tag d'artiste
    .description = Affiché quand le morceau en cours n'a pas de tag d'artiste
biography-no-text = Pas encore de biographie
biography-not-found = Rien trouvé pour { $name }
biography-plays-count =
    { $count ->
        [one] { $count } écoute
        [many] { $count } écoutes
       *[other] { $count } écoutes
    }
biography-profile = Origine et années
    .description = Le code du pays et les années d'activité, de TheAudioDB
biography-refresh = Actualiser la biographie
biography-seconds = { $count } s
biography-similar-artists = Artistes similaires
    .description = Artistes proches d'après les écoutes, en pastilles : un clic tourne la fiche vers l'un d'eux, et une loupe sur ceux que la bibliothèque possède les choisit dans la recherche
biography-similar-heading = Similaires
biography-stats = Statistiques
    .description = Auditeurs et écoutes sur Last.fm, sous le nom
biography-tags = Tags
    .description = Les étiquettes de genre en une rangée de pastilles
biography-title = Biographie
biography-top-tracks = Morceaux phares
    .description = Les morceaux les plus écoutés sur Last.fm : un clic joue ceux que la bibliothèque possède, le plus les met en file
biography-top-tracks-count = Nombre de morceaux
    .description = Combien de morceaux populaires lister
biography-top-tracks-heading = Morceaux phares
biography-preset-reader = Lecture
biography-preset-poster = Affiche
biography-preset-discover = Découvrir
biography-preset-compact = Compact

## bookmark- (signets)

bookmark-new-title = Nouveau signet
bookmark-edit-title = Modifier le signet
bookmark-window-title = zyv - { $verb }
bookmark-name = Nom
bookmark-name-placeholder = Facultatif ; sans nom, l'heure en tient lieu
bookmark-position = À { $time }
bookmark-color = Couleur
    .description = La couleur de la marque du signet sur la barre de lecture
bookmark-color-accent = Accent du thème
bookmark-color-custom = Personnalisée…
bookmark-color-red = Rouge
bookmark-color-orange = Orange
bookmark-color-yellow = Jaune
bookmark-color-green = Vert
bookmark-color-teal = Sarcelle
bookmark-color-blue = Bleu
bookmark-color-purple = Violet
bookmark-color-pink = Rose
bookmark-save = Enregistrer
bookmark-hint-before = Appuyez sur
bookmark-hint-key = Entrée
bookmark-hint-after = pour enregistrer
bookmark-menu-play = Lire à partir d'ici
    .description = Lire le morceau à partir de ce signet
bookmark-menu-rename = Renommer…
bookmark-menu-color = Couleur
bookmark-menu-move = Déplacer à la tête de lecture
bookmark-menu-remove = Supprimer
bookmark-menu-remove-many =
    { $count ->
        [one] Supprimer { $count } signet
        [many] Supprimer { $count } signets
       *[other] Supprimer { $count } signets
    }

## bookmarks- (liste des signets)

bookmarks-title = Signets
bookmarks-empty = Aucun signet pour l'instant. Appuyez sur M pendant la lecture d'un morceau pour en poser un, ou sur Maj+M pour le nommer.

## button- (boutons)

button-state-playback = Lecture
button-state-playback-playing = En lecture
button-state-playback-paused = En pause
button-state-repeat = Répéter
button-state-repeat-off = Non
button-state-repeat-all = File d'attente
button-state-repeat-one = Morceau
button-state-shuffle = Ordre aléatoire
button-state-shuffle-random = Au hasard
button-state-shuffle-similar = Similaire
button-state-shuffling = Aléatoire
button-state-shuffling-on = Activé
button-state-shuffling-off = Désactivé
button-state-mute = Muet
button-state-mute-muted = Son coupé
button-state-mute-unmuted = Son actif
button-state-stop-after = Arrêt après le morceau
button-state-stop-after-armed = Armé
button-state-stop-after-off = Désactivé
button-state-ab-repeat = Répétition A-B
button-state-ab-repeat-off = Aucune marque
button-state-ab-repeat-a-set = A marqué
button-state-ab-repeat-looping = En répétition
button-state-continuation = Continuer la lecture
button-state-continuation-off = Désactivé
button-state-continuation-continue = En suivant la liste
button-state-continuation-weighted = Jamais écoutés d'abord
button-state-stop = Arrêt
button-state-stop-active = Quelque chose est chargé
button-state-stop-idle = Rien de chargé
button-state-crossfade = Fondu enchaîné
button-state-crossfade-off = Désactivé
button-state-crossfade-on = Activé
button-state-crossfade-albums = Fondu au sein des albums
button-state-crossfade-albums-off = Désactivé
button-state-crossfade-albums-on = Activé
button-state-sleep = Minuterie de veille
button-state-sleep-armed = Armée
button-state-sleep-off = Désactivée
button-state-eq = Égaliseur
button-state-eq-on = Activé
button-state-eq-off = Désactivé
button-state-exclusive-output = Sortie exclusive
button-state-exclusive-output-on = Activée
button-state-exclusive-output-off = Désactivée
button-state-replaygain = ReplayGain
button-state-replaygain-off = Désactivé
button-state-replaygain-track = Morceau
button-state-replaygain-album = Album
button-state-theme = Thème
button-state-theme-dark = Sombre
button-state-theme-light = Clair
button-state-design-mode = Mode conception
button-state-design-mode-on = Activé
button-state-design-mode-off = Désactivé
button-state-resize-lock = Verrou de taille des panneaux
button-state-resize-lock-locked = Verrouillé
button-state-resize-lock-unlocked = Déverrouillé
button-state-menubar = Barre de menus
button-state-menubar-shown = Affichée
button-state-menubar-hidden = Masquée
button-state-decorations = Décorations du système
button-state-decorations-on = Activées
button-state-decorations-off = Désactivées
button-state-art-theming = Couleurs du morceau
button-state-art-theming-on = Activées
button-state-art-theming-off = Désactivées
button-state-quit-to-tray = Rester dans la zone de notification
button-state-quit-to-tray-on = Activé
button-state-quit-to-tray-off = Désactivé
button-state-seams = Jointures des panneaux
button-state-seams-on = Activées
button-state-seams-off = Désactivées
button-state-readings = Noms en lecture latine
button-state-readings-on = Activés
button-state-readings-off = Désactivés
button-state-scrobbling = Scrobbling
button-state-scrobbling-on = Activé
button-state-scrobbling-off = Désactivé
button-state-discord = Présence Discord
button-state-discord-on = Activée
button-state-discord-off = Désactivée
button-state-broadcast = Flux Icecast
button-state-broadcast-on = Activé
button-state-broadcast-off = Désactivé
button-state-capture = Capture de morceaux
button-state-capture-on = Activée
button-state-capture-off = Désactivée
button-state-favourite = Favori
button-state-favourite-on = Favori
button-state-favourite-half = Favori d'un seul côté
button-state-favourite-off = Pas favori
button-state-favourite-none = Rien à marquer
button-state-mini = Disposition mini
button-state-mini-mini = Mini
button-state-mini-primary = Principale
button-state-watch-folders = Surveiller les dossiers
button-state-watch-folders-on = Activé
button-state-watch-folders-off = Désactivé
button-state-post-shader = Shader de surimpression
button-state-post-shader-on = Activé
button-state-post-shader-off = Désactivé
button-state-backdrop-shader = Shader d'arrière-plan
button-state-backdrop-shader-on = Activé
button-state-backdrop-shader-off = Désactivé
button-state-backdrop-all-windows = Arrière-plan dans toutes les fenêtres
button-state-backdrop-all-windows-on = Activé
button-state-backdrop-all-windows-off = Désactivé
button-state-milkdrop-backdrop = Arrière-plan Milkdrop
button-state-milkdrop-backdrop-on = Activé
button-state-milkdrop-backdrop-off = Désactivé
button-state-milkdrop-hard-cuts = Coupes franches Milkdrop
button-state-milkdrop-hard-cuts-on = Activées
button-state-milkdrop-hard-cuts-off = Désactivées
button-state-milkdrop-lock = Verrou du préréglage Milkdrop
button-state-milkdrop-lock-locked = Verrouillé
button-state-milkdrop-lock-unlocked = Déverrouillé
button-editor-section-buttons = Boutons
button-editor-section-layout = Disposition
    .description = Les boutons de la barre, dans l'ordre. Chaque bouton part du bac ci-dessous, et le faire glisser vers le bas le retire de la barre sans le supprimer.
button-editor-add = Ajouter un bouton
button-editor-empty = Aucun bouton pour l'instant. Ajoutez-en un et choisissez son action.
button-editor-unnamed = Aucune commande
button-editor-action = Commande
    .description = Ce que fait un clic sur ce bouton.
button-editor-action-none = Choisir une commande
button-editor-action-search = Rechercher des commandes
button-editor-action-empty = Aucun résultat
button-editor-state = Suit
    .description = L'état du lecteur que suivent l'icône, la couleur et l'infobulle de ce bouton.
button-editor-state-none = Rien
button-editor-case-always = Toujours
button-editor-preview = Aperçu
button-editor-icon = Icône
button-editor-icon-none = Aucune
button-editor-icon-search = Rechercher des icônes
button-editor-color = Couleur
button-editor-tip = Infobulle
button-editor-tip-placeholder = Ce qu'affiche le survol

## choice- (choix)

choice-both = Les deux
choice-dim = Estomper
choice-hide = Masquer

## columns- (colonnes)

columns-album-artist-sort = Artiste d'album (tri)
columns-album-sort = Album (tri)
columns-artist-sort = Artiste (tri)
columns-bits = Bits
columns-bpm = BPM
columns-codec = Codec
columns-cover = Pochette
columns-fav = Fav.
columns-gain = Gain
columns-kbps = kbit/s
columns-khz = kHz
columns-name = Nom
columns-number = Numéro
columns-scanned = Analysé
columns-similar = Similaire
columns-source = Source
columns-title-sort = Titre (tri)

## composite- (panneau composé)

composite-add-panel = Ajouter un panneau
composite-host-settings = Paramètres : { $host }
composite-move-left = Déplacer à gauche
composite-move-right = Déplacer à droite
composite-remove = Supprimer
composite-replace = Remplacer

## console- (console)

console-clear = Effacer
console-copy = Copier
console-empty-filtered = Rien à ces niveaux
console-empty-none = Rien de journalisé pour l'instant
console-filter-error = Erreur
console-filter-info = Info
console-filter-warn = Avert.
console-follow = Suivre
console-line-count =
    { $count ->
        [one] { $count } ligne
        [many] { $count } lignes
       *[other] { $count } lignes
    }
console-open-button = Ouvrir la console
console-reveal = Afficher dans le dossier
console-window-title = zyv - Console

## content- (contenu)

content-filter = Filtre
content-no-track = Aucun morceau
content-total-genres = Genres
content-total-time = Durée totale

## convert- (conversion)

convert-arg-names-file = « { $token } » désigne un fichier ; la destination vient du dossier et du modèle
convert-section-output = Sortie
convert-section-preview = Aperçu
convert-arg-not-flag-or-value = « { $token } » n'est ni une option ni la valeur d'une option
convert-check-wrote-nothing = ffmpeg s'est terminé sans erreur mais n'a rien écrit
convert-custom-ext-empty = L'extension choisit le conteneur, il en faut donc une
convert-custom-ext-invalid = « { $ext } » n'est pas un nom de conteneur ; lettres et chiffres, sans point
convert-dialog-browse = Parcourir…
convert-dialog-check-passed = ffmpeg a encodé un instant de silence avec ces réglages, ils fonctionnent donc
convert-dialog-check-waiting = Vérifié avec ffmpeg dès que vous cessez de taper
convert-dialog-checking = Vérification avec ffmpeg…
convert-dialog-choose-folder = Choisir le dossier de destination
convert-dialog-convert-button = Convertir
convert-dialog-custom-label = Personnalisé
convert-dialog-custom-menu-item = Personnalisé…
convert-dialog-custom-note = Les arguments sont séparés aux espaces, donc sans guillemets ; l'image intégrée n'est pas copiée pour les formats personnalisés
convert-dialog-format-not-ready = Le format saisi n'a pas encore passé la vérification ffmpeg
convert-dialog-label-extension = extension
convert-dialog-label-format = format
convert-dialog-label-into = dans
convert-dialog-label-named = nommé
convert-dialog-mirror = Reproduire les dossiers de la bibliothèque
convert-dialog-nothing-to-convert = Rien à convertir : chaque ligne est ignorée
convert-dialog-pattern-help = / crée un dossier, le format fixe l'extension
convert-dialog-pick-folder = Choisir le dossier de destination
convert-dialog-span-note = { $count } extraits d'une image cue et tagués depuis la bibliothèque
convert-dialog-will-convert = { $count } sur { $total } seront convertis
convert-dialog-window-title = zyv - Convertir
convert-ffmpeg-silent-failure = ffmpeg a échoué sans dire pourquoi
convert-flag-attach = -attach lit un fichier à part, ce qui n'est pas permis ici
convert-flag-f = L'extension choisit le conteneur, -f n'est donc pas à vous de le fixer
convert-flag-i = L'entrée est le morceau choisi, -i n'est donc pas à vous de le fixer
convert-flag-n = -n est déjà présent à chaque exécution
convert-flag-y = Rien n'est écrasé ici, -y n'est donc pas disponible ; une destination existante est ignorée
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbit/s
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbit/s
convert-preset-wav = WAV
convert-skip-duplicate = deux morceaux donnent ce nom
convert-skip-exists = déjà présent
convert-summary-failed = , échecs : { $count }
convert-summary-files =
    { $count ->
        [one] { $count } fichier
        [many] { $count } fichiers
       *[other] { $count } fichiers
    }
convert-summary-line = { $files } vers { $dest }
convert-summary-skipped = , ignorés : { $count }
convert-summary-stopped = Arrêté après { $files } vers { $dest }
convert-version-answered = { $binary } a tourné sans indiquer de version

## cover- (pochettes)

cover-art-back = Dos
    .description = Afficher le dos de la pochette
cover-art-disc = Disque
    .description = Afficher l'image du disque
cover-art-front = Recto
    .description = Afficher le recto de la pochette
cover-artwork = Illustration
    .description = Quelle image afficher ; si le fichier ne l'a pas, le recto prend le relais
cover-disc-style = Style du disque
    .description = Présenter l'illustration comme un CD ou comme l'étiquette d'un vinyle
cover-disc-off = Désactivé
cover-disc-cd = CD
    .description = Présenter l'illustration comme un CD
cover-disc-vinyl = Vinyle
    .description = Présenter l'illustration comme l'étiquette d'un vinyle
cover-editor-choose-image = Choisir une image
cover-editor-left-out = Laissés de côté, car on ne peut pas encore écrire d'images dans leur format : { $names }
cover-editor-left-out-more = { $names } et { $count } de plus
    .description = Choisir un fichier image pour la pochette
cover-editor-multiple = Plusieurs
cover-editor-none = Aucune
cover-editor-not-an-image = Ce fichier n'est pas une image que zyv peut intégrer
cover-editor-not-decoded = Impossible de décoder cette image
cover-editor-reading = Lecture de l'image actuelle…
cover-editor-remove = Supprimer
cover-editor-replace = Remplacer
cover-editor-revert = Rétablir
cover-editor-save-errors = Échec pour { $count } fichiers ; { $error }
cover-editor-saving-progress = Enregistrement { $done }/{ $total }…
cover-editor-search-online = Rechercher en ligne
cover-editor-slot-artist = Artist
cover-editor-section = Pochette
cover-editor-slot-back = Dos de pochette
cover-editor-slot-front = Recto de pochette
cover-editor-slot-media = Support
cover-editor-will-remove = Sera supprimée
cover-editor-window-title = zyv - Éditeur de pochette
cover-matcher-blocked-fetching = Récupération de l'image complète…
cover-matcher-blocked-no-cover = Aucune pochette à appliquer
cover-matcher-blocked-pick = Choisissez une pochette pour l'appliquer
cover-matcher-cover-count =
    { $count ->
        [one] { $count } pochette
        [many] { $count } pochettes
       *[other] { $count } pochettes
    }
cover-matcher-editor-closed = L'éditeur de pochette a été fermé
cover-matcher-no-covers = Aucune pochette trouvée
cover-matcher-search-failed = La recherche a échoué : { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Appliquer la pochette
cover-matcher-setting = Application…
cover-matcher-tile-info = { $provider }  { $width } px
cover-matcher-unsupported-format = Format d'image non pris en charge
cover-matcher-window-title = zyv - Recherche de pochette
cover-spin = Rotation
    .description = Faire tourner le disque pendant la lecture ; s'applique à l'image du disque ou à un style de disque
cover-spin-disc = Faire tourner le disque
cover-spin-ramp = Montée en rotation
    .description = Le temps que met le disque à atteindre sa vitesse maximale, puis à s'arrêter
cover-spin-speed = Vitesse de rotation
    .description = Vitesse maximale, en tours par minute
cover-stretch = Étirer
    .description = Remplir le panneau sans respecter les proportions de l'illustration
cover-stretch-to-fill = Étirer pour remplir
cover-title = Pochette
cover-preset-turntable = Platine
cover-preset-cd-player = Lecteur CD
cover-preset-disc-scan = Vue du disque
cover-preset-preview = Aperçu

## cue- (repères)

cue-menu-insert = Insérer un repère ici
cue-menu-bookmark = Ajouter un signet ici
cue-menu-remove = Supprimer le repère

## directory- (annuaire des stations)

directory-window-title = Annuaire des stations
directory-placeholder = Trouver des stations sur radio-browser.info
directory-search = Rechercher dans l'annuaire
directory-add = Ajouter
directory-add-play = Ajouter et lire
directory-added = Dans vos stations
directory-searching = Recherche sur radio-browser.info…
directory-none = Rien dans l'annuaire ne correspond à « { $text } »
directory-failed = L'annuaire n'a pas répondu : { $reason }
directory-bitrate = { $kbps } kbit/s

## dock- (dock)

dock-empty-tab = Onglet vide
dock-unnamed = Sans titre
dock-tiles = Vue en tuiles
dock-zoom-in = Zoom avant
dock-zoom-out = Zoom arrière
dock-collapse = Replier
dock-expand = Déplier

## drawer- (tiroir)

drawer-add-tooltip = Ajouter un panneau tiroir
drawer-answers = Réagit à
    .description = Quels choix ouvrent le tiroir : seulement ceux de son panneau principal, ou ceux de n'importe quel panneau extérieur
drawer-dim = Estomper
    .description = À quel point le panneau principal s'assombrit derrière le tiroir ouvert
drawer-edge = Bord
    .description = Le bord contre lequel le tiroir repose et d'où il glisse
drawer-edge-bottom = Bas
drawer-edge-top = Haut
drawer-handle = Poignée
    .description = Afficher la poignée au bord du panneau. Masquée, rien du tiroir n'apparaît avant un choix, puis la poignée reste tant que la sélection tient, pour qu'un tiroir refermé puisse être ressorti
drawer-open-on = Ouvrir sur
    .description = S'arrêter sur la poignée ouvre toujours le tiroir ; la sélection ajoute un choix dans le panneau principal
drawer-pin-open = Garder ouvert
drawer-reveal = Ouverture
    .description = Quelle part du panneau le tiroir ouvert recouvre
drawer-scope-elsewhere = Ailleurs
drawer-scope-main = Panneau principal
drawer-title = Tiroir
drawer-trigger-hover = Survol
drawer-trigger-selection = Sélection

## duplicates- (doublons)

duplicates-auto-select = Sélection automatique
duplicates-check-to-trash = Cochez les copies pour les mettre à la corbeille
duplicates-copy-count =
    { $count ->
            [one] { $count } copie
            [many] { $count } copies
           *[other] { $count } copies
        }
duplicates-different-albums = albums différents
duplicates-filter-placeholder = Filtrer par titre, artiste ou dossier
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } groupe, copies en trop : { $extras }
        [many] { $groups } groupes, copies en trop : { $extras }
       *[other] { $groups } groupes, copies en trop : { $extras }
    }
duplicates-library-loading = La bibliothèque est encore en cours de chargement ; réessayez dans un instant.
duplicates-no-duplicates = Aucun doublon trouvé.
duplicates-no-filter-matches = Aucun groupe ne correspond au filtre.
duplicates-policy-newest = Garder le plus récent
duplicates-policy-oldest = Garder le plus ancien
duplicates-policy-quality = Garder la meilleure qualité
duplicates-scan-hint = Analyser la bibliothèque pour trouver les morceaux présents plus d'une fois.
duplicates-select-none = Ne rien sélectionner
duplicates-selected-count = Sélectionnés : { $count }
duplicates-trash-button =
    { $count ->
        [0] Corbeille
        [one] Corbeille ({ $count })
        [many] Corbeille ({ $count })
       *[other] Corbeille ({ $count })
    }
duplicates-trash-error = { $name } : { $error }
duplicates-trash-result =
    { $count ->
        [one] { $count } fichier mis à la corbeille
        [many] { $count } fichiers mis à la corbeille
       *[other] { $count } fichiers mis à la corbeille
    }
duplicates-trash-result-failed = Mis à la corbeille : { $count }, échecs : { $failed }
duplicates-trashing = Mise à la corbeille { $done }/{ $total }…
duplicates-window-title = zyv - Doublons
duplicates-scanning = Analyse…

## eq- (égaliseur)

eq-analyzer-bars = Barres
eq-analyzer-off = Sans analyseur
eq-analyzer-wave = Onde
eq-band-badge = Pastille de bande
eq-band-label = Bande { $number }
eq-click-nothing = Rien
    .description = Cliquer sur le widget ne fait rien
eq-click-open = Ouvrir
eq-click-section = Clic
eq-click-toggle = Basculer
eq-autoeq = AutoEq
eq-convolver-spatial = Spatial
eq-convolver-profile-label = Profil
eq-convolver-no-file = Aucune RI chargée (crossfeed intégré)
eq-convolver-load = Charger une RI…
eq-convolver-clear = Effacer
eq-convolver-mode-label = Mode
eq-convolver-mode-virtual-stereo = Stéréo virtuelle
eq-convolver-mode-surround-71 = Surround 7.1
eq-convolver-wet-label = Dosage d'effet
eq-convolver-width-label = Largeur
eq-convolver-crossfeed-label = Crossfeed
eq-convolver-gain-label = Gain
eq-convolver-speakers-title = Niveaux des enceintes
eq-convolver-reset = Réinitialiser
eq-convolver-fl = Avant G
    .description = L'enceinte avant gauche
eq-convolver-fr = Avant D
eq-convolver-fc = Centre
eq-convolver-sl = Côté G
eq-convolver-sr = Côté D
eq-convolver-bl = Arrière G
eq-convolver-br = Arrière D
eq-convolver-layout-hesuvi = HRIR HeSuVi 14 canaux
eq-convolver-layout-true-stereo = Vraie stéréo (4 canaux)
eq-convolver-layout-stereo = Stéréo (2 canaux)
eq-convolver-layout-mono = Mono (1 canal)
eq-convolver-layout-generic = RI multicanal
eq-convolver-error-load = Impossible de charger la réponse impulsionnelle : { $reason }
eq-flatten = Aplatir
eq-freq-label = Fréq.
eq-gain-label = Gain
eq-heading = Égaliseur
eq-help-text = Faites glisser une bande pour la déplacer, faites défiler dessus pour l'élargir ou la resserrer. Le traitement a lieu en amont du tampon qui alimente la carte son, si bien qu'un réglage met environ 120 ms à atteindre les enceintes tant que cette fenêtre est ouverte.
eq-hint-off = Cliquer pour désactiver
eq-hint-on = Cliquer pour activer
eq-hint-open = Cliquer pour ouvrir l'égaliseur
eq-open = Ouvrir l'égaliseur
eq-preset-export = Exporter
eq-preset-export-default = Égaliseur
eq-preset-name = Nom du préréglage
eq-preset-save = Enregistrer le préréglage
eq-presets = Préréglages
eq-readout-curve = Courbe
eq-readout-icon = Icône
eq-readout-section = Affichage
eq-reset-bands = Réinitialiser les bandes
eq-shape-active =
    { $count ->
        [one] { $count } bande modelée, crête { $peak } dB
        [many] { $count } bandes modelées, crête { $peak } dB
       *[other] { $count } bandes modelées, crête { $peak } dB
    }
eq-shape-flat = Plat, chaque bande à 0 dB
eq-spatial-on = Spatial activé
eq-status-off = Égaliseur désactivé
eq-status-on = Égaliseur activé
eq-title = Widget d'égaliseur
eq-widget-section = Widget
eq-width-label = Largeur
eq-window-title = zyv - Égaliseur

## file-chooser- (sélecteur de fichiers)

file-chooser-open = Ouvrir
file-chooser-save = Enregistrer
file-chooser-file-name = Nom du fichier
file-chooser-filter = Filtre
file-chooser-folder = Dossier
file-chooser-no-such-folder = { $path } n'est pas un dossier
file-chooser-playlists = Listes de lecture
file-chooser-images = Images
file-chooser-shaders = Shaders
file-chooser-all-files = Tous les fichiers
file-chooser-replace-question = « { $name } » existe déjà. Le remplacer ?
file-chooser-replace = Remplacer
file-chooser-save-as = Enregistrer sous

## filter- (filtre)

filter-field-artist = Artiste
filter-field-album-artist = Artiste d'album
filter-field-album = Album
filter-field-genre = Genre
filter-field-source = Source
filter-field-year = Année
filter-field-folder = Dossier
filter-field-comment = Commentaire
filter-unknown = Inconnu
filter-clear = Effacer le filtre
filter-add-column = Ajouter une colonne
filter-add-column-tooltip = Ajouter une colonne
filter-all = Tous
filter-clear-filters = Effacer les filtres
filter-clear-selection = Effacer la sélection
filter-empty = Choisissez un champ pour commencer à filtrer
filter-over-cap = { $count } de plus, recherchez pour affiner
filter-remove-column = Supprimer la colonne

## folder- (arborescence des dossiers)

folder-tree-clear-scope = Effacer la portée du dossier
folder-tree-collapse-all = Tout replier
folder-tree-collapse-branch = Replier la branche
folder-tree-cover-art = Pochette
    .description = Afficher la pochette à la place de l’icône de la ligne, sur les dossiers ou les morceaux
folder-tree-cover-folders = Dossiers
folder-tree-cover-songs = Morceaux
folder-tree-empty = Aucun dossier dans la bibliothèque
folder-tree-expand-branch = Déplier la branche
folder-tree-follow-description = Révéler le morceau en cours et y défiler à chaque changement
folder-tree-nonmatch-folders = Dossiers non correspondants
    .description = Masquer les dossiers sans correspondance, ou les laisser atténués
folder-tree-nonmatch-songs = Morceaux non correspondants
    .description = Dans un dossier qui correspond, atténuer ou masquer les autres morceaux
folder-tree-play-folder = Lire le dossier
folder-tree-play-songs =
    { $count ->
        [1] Lire
        [one] Lire { $count } morceau
        [many] Lire { $count } morceaux
       *[other] Lire { $count } morceaux
    }
folder-tree-resume-description = Revenir au morceau en cours quand vous cessez de parcourir
folder-tree-scope-to-folder = Limiter le filtre au dossier
folder-tree-smooth-description = Glisser jusqu'au morceau au lieu de sauter
folder-tree-stripes-description = Teinter une ligne sur deux pour qu'une arborescence profonde se lise bien
folder-tree-title = Arborescence
folder-tree-preset-covers = Pochettes
folder-tree-preset-search = Recherche
folder-tree-preset-now-playing = En cours de lecture

## genre- (grille de genres)

genre-face-mosaic = Mosaïque
genre-face-tinted = Teintée
genre-face-gradient = Dégradé
genre-face-color = Couleur
genre-grid-clear-picked = Effacer les genres choisis
genre-grid-desaturate = Désaturer pendant la lecture
    .description = Passer en niveaux de gris toutes les tuiles sauf celle du genre en cours ; le survol rend sa couleur à une tuile
genre-grid-dim-while-playing = Estomper pendant la lecture
    .description = Estomper toutes les tuiles sauf celle du genre en cours ; le survol rallume une tuile
genre-grid-follow-description = Défiler jusqu'au genre en cours à chaque changement de morceau
genre-grid-merge-many = Fusionner { $count } genres dans « { $target } »
genre-grid-merge-one = Fusionner « { $source } » dans « { $target } »
genre-grid-pick-filters = Le choix filtre la bibliothèque
    .description = Cliquer sur un genre restreint à ce genre chaque panneau qui suit la recherche partagée ; désactivé, le clic reste une simple sélection
genre-grid-play-genres =
    { $count ->
        [one] Lire { $count } genre
        [many] Lire { $count } genres
       *[other] Lire { $count } genres
    }
genre-grid-resume-description = Revenir en glissant au genre en cours quand vous cessez de parcourir
genre-grid-show-names = Afficher les noms
    .description = Écrire le genre sous chaque tuile au lieu de seulement au survol
genre-grid-smooth-description = Glisser jusqu'au genre au lieu de sauter
genre-grid-tally =
    { $albums ->
        [one] { $albums } album, { $tracks } morceau(x)
        [many] { $albums } albums, { $tracks } morceau(x)
       *[other] { $albums } albums, { $tracks } morceau(x)
    }
genre-grid-tile-face = Face des tuiles
    .description = Ce que montre une tuile : les pochettes des albums du genre, ces pochettes teintées de la couleur du genre, ou une carte unie portant son nom
genre-grid-unmerge =
    { $count ->
        [one] Défusionner { $count } valeur
        [many] Défusionner { $count } valeurs
       *[other] Défusionner { $count } valeurs
    }
genre-grid-preset-spotlight = Projecteur
genre-grid-preset-compact = Compact
genre-grid-preset-browse = Parcourir
genre-grid-preset-shelf = Étagère
genre-grid-preset-cards = Cartes

## goto- (aller à)

goto-placeholder = 1:23, 83 ou 1:02:03
goto-nothing-playing = Rien n'est en lecture
goto-start-a-track = Lancez d'abord un morceau pour aller à un moment précis
goto-target = Aller à { $time }
goto-unreadable = Ce n'est pas une durée
goto-hint-before = Appuyez sur
goto-hint-key = Entrée
goto-hint-after = pour y aller

## grid- (grille d'albums)

grid-menu-scroll = Défilement
grid-menu-sort = Trier
grid-sort-artist = Artiste
grid-sort-album = Album
grid-sort-year = Année
grid-sort-added = Ajoutés récemment
grid-sort-plays = Les plus écoutés
grid-letter-rail = Rail alphabétique
    .description = Les initiales le long du mur ; un clic saute au premier album de cette lettre
grid-vertical-scroll = Défilement vertical
grid-horizontal-scroll = Défilement horizontal
grid-jump-to-playing = Aller au morceau en cours
grid-library-empty = La bibliothèque est vide
grid-play-albums =
    { $count ->
        [one] Lire { $count } album
        [many] Lire { $count } albums
       *[other] Lire { $count } albums
    }
grid-vertical-layout = Disposition verticale
    .description = Faire défiler le mur de haut en bas, les rangées remplissant la largeur ; désactivé, il défile de gauche à droite, les colonnes remplissant la hauteur
grid-follow-description = Défiler jusqu'à l'album en cours à chaque changement de morceau
grid-resume-description = Revenir en glissant à l'album en cours quand vous cessez de parcourir
grid-smooth-description = Glisser jusqu'à l'album au lieu de sauter
grid-section-dimming = Estompage
grid-section-tiles = Tuiles
grid-dim-while-playing = Estomper pendant la lecture
    .description = Estomper toutes les pochettes sauf celle de l'album en cours ; le survol rallume une tuile
grid-dim-amount = Intensité de l'estompage
    .description = À quel point les autres pochettes s'effacent ; 100 % les masque
grid-desaturate = Désaturer pendant la lecture
    .description = Passer en niveaux de gris toutes les pochettes sauf celle de l'album en cours ; le survol rend sa couleur à une tuile
grid-always = Toujours
    .description = Garder les pochettes en retrait même quand rien ne joue ; seule la tuile survolée s'affiche pleinement
grid-show-titles = Afficher les titres
    .description = Écrire l'album et l'artiste sous chaque pochette au lieu de seulement au survol
grid-title-alignment = Alignement des titres
    .description = Aligner les légendes sous leurs pochettes
grid-tile-size = Taille des tuiles
    .description = Le côté le plus large des pochettes ; les colonnes se partagent la largeur du panneau à parts égales
grid-gap = Écart
    .description = Espace entre les pochettes ; zéro les colle bord à bord
grid-art-rounding-description = Arrondir les coins de chaque pochette ; 100 % donne un cercle
grid-preset-spotlight = Projecteur
grid-preset-compact = Compact
grid-preset-browse = Parcourir
grid-preset-shelf = Étagère
grid-preset-new-arrivals = Nouveautés

## group- (panneau groupe)

group-panel-add-slot = Ajouter un emplacement
group-panel-move-down = Descendre
group-panel-move-up = Monter
group-panel-remove-slot = Supprimer l'emplacement
group-panel-split-side-by-side = Diviser côte à côte
group-panel-split-stacked = Diviser en pile
group-panel-swap-panels = Échanger les panneaux
group-panel-title = Groupe

## head- (en-tête)

head-piece-artist = Artiste
head-piece-album = Album
head-piece-year = Année
head-piece-genre = Genre
head-piece-quality = Qualité
head-piece-tracks = Morceaux
head-piece-time = Durée
head-piece-spacer = Espace
head-piece-divider = Séparateur
head-piece-art = Pochette
    .description = La tuile de pochette de l'album
head-unknown = Inconnu

## headers- (en-têtes)

headers-off = Désactivés
headers-compact = Compacts
headers-expanded = Détaillés

## health- (santé de la bibliothèque)

health-caption-art = { $albums } sur { $total }, { $tracks }
health-caption-duplicates = { $groups } sur { $tracks }
health-caption-formats = { $unwritable } sur { $total }
health-caption-gaps = { $albums } sur { $total }
health-caption-missing = Manquants : { $missing } sur { $total }
health-caption-sort = Artistes d'album { $album_artists }, albums { $albums }, titres { $titles }
health-caption-split = Tagués : { $tagged }, mesurés : { $measured }, manquants : { $missing }
health-caption-split-refused = Tagués : { $tagged }, mesurés : { $measured }, manquants : { $missing }, sans tempo : { $refused }
health-checks-menu = Tags comptés
health-click-opens = Le clic ouvre la santé de la bibliothèque
health-click-section = Clic
health-complete = Rien ne manque
health-count-groups =
    { $count ->
        [one] { $count } groupe
        [many] { $count } groupes
       *[other] { $count } groupes
    }
health-desc-acoustic = Morceaux sans empreinte acoustique, pour lesquels rien de semblable à l'oreille ne peut être trouvé.
health-desc-art = Albums sans pochette, ni intégrée aux fichiers ni posée à côté sous forme d'image.
health-desc-duplicates = Groupes de morceaux qui partagent un artiste et un titre et durent à peu près autant.
health-desc-gaps = Albums dont les numéros de piste sautent un numéro, ou dont un morceau n'a aucun numéro.
health-desc-genre = Morceaux dont les fichiers n'ont aucun genre.
health-desc-rating = Morceaux que vous n'avez pas encore notés.
health-desc-replaygain = Morceaux sans mesure de sonie, qui jouent donc plus fort ou plus bas que les autres.
health-desc-sort-names = Combien de noms ont un nom de tri, l'orthographe qui décide de leur place dans l'ordre alphabétique.
health-desc-tempo = Morceaux sans tempo, ce que lisent le tri et le rapprochement par BPM.
health-desc-writable = Morceaux dans des formats que zyv sait lire mais où il ne peut pas réécrire les tags. Une rare structure MP4 fragmentée refuse aussi l'écriture, et ces fichiers ne sont pas comptés ici.
health-desc-year = Morceaux sans année de sortie.
health-drill = Afficher
health-fix-analyze = Analyser les manquants
health-fix-duplicates = Ouvrir les doublons
health-fix-genres = Taguer les genres
health-fix-measure = Mesurer les manquants
health-fix-fill = Compléter les manquants
health-measuring-art = Examen des pochettes, { $done } sur { $total }
health-measuring-duplicates = Rapprochement des doublons
health-measuring-formats = Lecture des formats de fichier
health-measuring-gaps = Vérification des numéros de piste
health-open = Ouvrir la santé de la bibliothèque
health-open-on-click = Ouvrir la santé de la bibliothèque au clic
    .description = Cliquer sur le widget ouvre la fenêtre de santé de la bibliothèque, où la couverture est détaillée
health-overview-complete = { $complete } sur { $total } entièrement tagués
health-overview-missing = Manquants : { $missing }
health-readout-section = Affichage
health-running = En cours
health-section-audio = Audio
health-section-files = Fichiers et structure
health-section-overview = Vue d'ensemble
health-section-tags = Tags
health-show-percent = Afficher le pourcentage
    .description = Écrire la couverture à côté de l'icône ; désactivé, l'icône reste seule et les nombres apparaissent au survol
health-tile-acoustic = Vecteurs acoustiques
health-tile-album = Album
health-tile-art = Pochette
health-tile-artist = Artiste
health-tile-duplicates = Doublons
health-tile-gaps = Trous dans les albums
health-tile-genre = Genre
health-tile-rating = Note
health-tile-replaygain = ReplayGain
health-tile-sort-names = Noms de tri
health-tile-tempo = Tempo
health-tile-writable = Non pris en charge
health-tile-year = Année
health-tile-title = Titre
health-tooltip-missing = Tags manquants
health-waiting = En attente
health-widget-title = Widget de santé
health-window-title = zyv - Santé de la bibliothèque

## hint- (indications)

hint-press = Appuyez sur
hint-key-enter = Entrée

## history- (historique)

history-column-last-played = Dernière écoute
history-live-plays-file = Lit votre propre copie de ce morceau
history-live-plays-station = Lit la station ; votre bibliothèque n'a pas de copie de ce morceau
history-descending = Décroissant
    .description = Inverser le tri
history-empty-never = Chaque morceau a déjà été écouté
history-empty-recent = Aucune écoute pour l'instant
history-headings = Découper la liste récente en séries par album ; Détaillés ajoute la pochette et les statistiques
history-sort-browse = Ordre de navigation
history-sort-date-added = Date d'ajout
history-sort-menu = Trier
    .description = Comment les morceaux jamais écoutés sont ordonnés
history-title = Historique
history-view-most = Les plus écoutés
history-view-never = Jamais écoutés
history-view-recent = Écoutés récemment
history-view-recent-short = Récents
history-play-from = Lire depuis
history-unknown-row = Absent de votre bibliothèque ; double-cliquez pour le lire depuis un plugin
history-finding = Recherche de { $title } dans { $source }…
history-not-found = { $source } n'a rien pour { $title }
history-find-failed = Impossible de chercher dans { $source } : { $reason }
history-no-plugins = Aucun plugin en marche ne peut chercher ce morceau
history-pick-plugin = Choisissez un plugin sous « Lire depuis » dans le menu de cette ligne
history-view-row = Vue
    .description = Quel découpage de l'historique d'écoute le panneau affiche
history-preset-timeline = Chronologie
history-preset-charts = Classements
history-preset-discover = Découvrir

## info- (infos du morceau)

info-item-track-no = N° de piste
info-item-title = Titre
info-item-duration = Durée
info-item-next = Suivant
info-item-queued = En file
info-item-output = Sortie
info-item-favourite = Favori
info-item-rating = Note

## keymap- (raccourcis clavier)

keymap-close-window = Fermer la fenêtre
keymap-decrease-font-size = Réduire la taille du texte
keymap-focus-search = Aller à la recherche
keymap-go-to-time = Aller à un instant
    .description = Saisir un instant et y sauter
keymap-step-backward = Pas en arrière
keymap-step-forward = Pas en avant
keymap-group-browsing = Navigation
keymap-group-editing = Édition
keymap-group-library = Bibliothèque
keymap-group-playback = Lecture
keymap-group-view = Affichage
keymap-group-windows = Fenêtres
keymap-increase-font-size = Agrandir le texte
keymap-key-backspace = Retour arrière
keymap-key-delete = Suppr
keymap-key-down = Bas
keymap-key-end = Fin
keymap-key-esc = Échap
keymap-key-home = Début
keymap-key-insert = Inser
keymap-key-left = Gauche
keymap-key-page-down = Page suiv.
keymap-key-page-up = Page préc.
keymap-key-right = Droite
keymap-key-space = Espace
keymap-key-tab = Tab
keymap-key-up = Haut
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Maj
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Nouvelle fenêtre
keymap-next-track = Morceau suivant
keymap-open-about = Ouvrir « À propos »
keymap-report-issue = Signaler un problème
keymap-open-discussions = Ouvrir les discussions
keymap-open-chat = Ouvrir le chat
keymap-open-console = Console
    .description = Ouvrir la console du journal
keymap-open-equalizer = Ouvrir l'égaliseur
keymap-open-preset-picker = Ouvrir le choix de préréglage
keymap-open-quick-play = Lecture rapide
    .description = Afficher l'invite de recherche et lecture par-dessus la fenêtre
keymap-open-settings = Ouvrir les paramètres
keymap-open-panel-settings = Paramètres du panneau
    .description = Ouvrir la fenêtre de paramètres du panneau actif
keymap-open-health = Ouvrir la santé de la bibliothèque
keymap-open-power-search = Recherche avancée
    .description = Ouvrir une fenêtre de recherche avec sa propre requête, pour qu'une recherche là ne touche pas l'espace de travail
keymap-open-stats = Ouvrir les statistiques
keymap-open-tasks = Tâches
keymap-open-welcome = Ouvrir l'accueil
keymap-play-random = Lire un morceau au hasard
keymap-play-similar = Lire des morceaux similaires
keymap-previous-track = Morceau précédent
keymap-quit = Quitter zyv
keymap-reset-font-size = Rétablir la taille du texte
keymap-seek-backward = Reculer
keymap-seek-forward = Avancer
keymap-stamp-line = Horodater la ligne de paroles
    .description = Écrire la position de lecture sur la ligne de paroles en cours d'édition
keymap-ab-repeat = Définir la répétition A-B
keymap-ab-clear = Effacer la répétition A-B
keymap-bookmark = Ajouter un signet
    .description = Poser un signet à la position de lecture
keymap-bookmark-named = Ajouter un signet nommé
    .description = Poser un signet à la position de lecture et le nommer
keymap-prev-bookmark = Signet précédent
keymap-next-bookmark = Signet suivant
keymap-cue = Repère
    .description = Pose un repère de session à la position de lecture. Les repères durent jusqu’à la fermeture de zyv
keymap-cue-prev = Repère précédent
keymap-cue-next = Repère suivant
keymap-cue-clear = Effacer le repère
keymap-stop-playback = Arrêter
keymap-toggle-playback = Lecture / Pause
keymap-toggle-post-shader = Basculer le shader de surimpression
keymap-toggle-zoom = Agrandir le groupe de panneaux
    .description = Étendre le dernier groupe de panneaux cliqué à toute la zone, ou en revenir
keymap-type-ahead-next = Résultat de frappe suivant
    .description = Aller à la ligne suivante qui correspond à la saisie
keymap-type-ahead-prev = Résultat de frappe précédent
    .description = Revenir au résultat précédent de la saisie
keymap-next-tab = Onglet suivant
    .description = Afficher l’onglet suivant du groupe de panneaux actif
keymap-prev-tab = Onglet précédent
    .description = Afficher l’onglet précédent du groupe de panneaux actif
keymap-toggle-mute = Basculer le son
keymap-toggle-shuffle = Basculer la lecture aléatoire
keymap-cycle-shuffle-mode = Changer de mode aléatoire
keymap-cycle-loop = Changer de mode de répétition
keymap-toggle-stop-after = Basculer l'arrêt après le morceau en cours
keymap-toggle-continuation = Basculer « Continuer la lecture »
keymap-sleep-off = Désactiver la minuterie de veille
keymap-clear-queue = Vider la file d'attente
keymap-toggle-favourite = Basculer le favori
keymap-rename-track = Renommer le morceau
keymap-volume-up = Monter le volume
keymap-volume-down = Baisser le volume
keymap-toggle-crossfade = Basculer le fondu enchaîné
keymap-toggle-crossfade-albums = Basculer le fondu au sein des albums
keymap-cycle-replaygain-mode = Changer de mode ReplayGain
keymap-toggle-exclusive-output = Basculer la sortie exclusive
keymap-toggle-eq = Basculer l'égaliseur
keymap-flatten-eq = Aplatir l'égaliseur
keymap-toggle-scrobbling = Basculer le scrobbling
keymap-toggle-discord = Basculer la Rich Presence Discord
keymap-toggle-broadcast = Basculer la diffusion
keymap-toggle-capture = Basculer la capture du flux
keymap-close-panel = Fermer le panneau
    .description = Fermer le panneau actif du groupe de panneaux actif
keymap-new-empty-window = Nouvelle fenêtre vide
keymap-open-signals = Signaux
    .description = Ouvrir la fenêtre des signaux, le réservoir derrière les routes de chaque panneau
keymap-import-workspace = Importer un espace de travail
keymap-save-layout = Enregistrer la disposition
keymap-save-workspace = Enregistrer l'espace de travail
keymap-toggle-quit-to-tray = Basculer « Rester dans la zone de notification »
keymap-toggle-design-mode = Basculer le mode conception
    .description = Bascule la possibilité de réorganiser les panneaux sur place
keymap-toggle-theme = Basculer entre thème clair et sombre
keymap-toggle-resize-lock = Basculer le verrou de taille des panneaux
    .description = Bascule si le redimensionnement des panneaux est réservé au mode conception
keymap-toggle-menubar = Basculer la barre de menus
keymap-toggle-decorations = Basculer les décorations du système
keymap-toggle-art-theming = Basculer les couleurs du morceau
keymap-toggle-seams = Basculer les jointures des panneaux
    .description = Affiche ou masque les séparateurs entre les panneaux
keymap-toggle-readings = Basculer les lectures latines
keymap-toggle-watch-folders = Basculer la surveillance des dossiers
keymap-toggle-backdrop-shader = Basculer le shader d'arrière-plan
keymap-toggle-backdrop-all-windows = Basculer l'arrière-plan dans toutes les fenêtres
keymap-toggle-milkdrop-hard-cuts = Basculer les coupes franches Milkdrop
keymap-random-milkdrop-preset = Préréglage Milkdrop au hasard
keymap-toggle-milkdrop-backdrop = Basculer l'arrière-plan Milkdrop
keymap-toggle-milkdrop-lock = Basculer le verrou du préréglage Milkdrop
keymap-toggle-mini = Basculer le mini-lecteur
keymap-rescan-library = Réanalyser la bibliothèque
keymap-abort-scan = Arrêter l'analyse
keymap-measure-replaygain = Mesurer le ReplayGain
keymap-analyze-tempo = Analyser le tempo
keymap-build-acoustic = Décrire le son des morceaux
keymap-fill-sort-names = Compléter les noms de tri
keymap-romanize-library = Romaniser la bibliothèque
keymap-find-duplicates = Ouvrir la recherche de doublons sur la bibliothèque
keymap-tag-genres = Taguer les genres
    .description = Ouvrir l’étiqueteur de genres sur les pistes sans genre

## lastfm- (Last.fm)

lastfm-import-matching = Rapprochement avec la bibliothèque
lastfm-import-read =
    { $count ->
        [one] { $count } morceau coup de cœur lu
        [many] { $count } morceaux coups de cœur lus
       *[other] { $count } morceaux coups de cœur lus
    }
lastfm-import-stopped =
    { $count ->
        [one] Arrêté après { $count } morceau coup de cœur
        [many] Arrêté après { $count } morceaux coups de cœur
       *[other] Arrêté après { $count } morceaux coups de cœur
    }
lastfm-import-matched = , rapprochés : { $count }
lastfm-import-added = , ajoutés aux favoris : { $count }
lastfm-import-unknown = , absents de votre bibliothèque : { $count }
lastfm-import-plays-read =
    { $count ->
            [one] { $count } morceau avec écoutes lu
            [many] { $count } morceaux avec écoutes lus
           *[other] { $count } morceaux avec écoutes lus
        }
lastfm-import-plays-stopped =
    { $count ->
            [one] Arrêté après { $count } morceau
            [many] Arrêté après { $count } morceaux
           *[other] Arrêté après { $count } morceaux
        }
lastfm-import-plays-matched = , rapprochés : { $count }
lastfm-import-plays-updated =
    { $count ->
            [one] , { $count } écoute ajoutée
            [many] , { $count } écoutes ajoutées
           *[other] , { $count } écoutes ajoutées
        }
lastfm-import-history = Lecture de l'historique des scrobbles
lastfm-import-plays-counts = Lecture des nombres d'écoutes
lastfm-import-plays-writing = Écriture de l'historique d'écoute
lastfm-import-plays-dated = , datés depuis Last.fm : { $count }
lastfm-import-plays-unknown = , pour des morceaux absents de votre bibliothèque : { $count }
lastfm-import-plays-stopped-history =
    { $count ->
            [one] Arrêté après { $count } scrobble
            [many] Arrêté après { $count } scrobbles
           *[other] Arrêté après { $count } scrobbles
        }

## letter- (rail alphabétique)

letter-rail-compact = Rail compact
    .description = Garder le rail sur une seule ligne qui défile au lieu de passer à la ligne
letter-rail-side = Position du rail
    .description = Sur quel bord du mur se place le rail

## library- (bibliothèque)

library-play = Lire
    .description = Lire les morceaux choisis
library-play-album = Lire l'album
    .description = Lire l'album entier
library-play-group = Lire le groupe
library-play-tracks =
    { $count ->
        [one] Lire { $count } morceau
        [many] Lire { $count } morceaux
       *[other] Lire { $count } morceaux
    }
library-play-similar = Lire des morceaux similaires
library-filter-by-album = Filtrer par album
library-filter-by-artist = Filtrer par artiste
library-jump-to-playing = Aller au morceau en cours
library-menu-display = Affichage
library-collapse-all = Tout replier
library-expand-all = Tout déplier
library-disc = Disque { $number }
library-empty-title = Ouvrir un dossier de musique
library-empty-note = Il est analysé dans la bibliothèque (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = En-têtes
library-group-by = Grouper par
library-header-row = Ligne d'en-tête
    .description = Ce que montrent les en-têtes sur une ligne, de gauche à droite ; un espace ou un séparateur sépare les côtés
library-header-lines = Lignes d'en-tête
library-follow-description = Défiler jusqu'au morceau en cours à chaque changement de morceau
library-resume-description = Revenir en glissant au morceau en cours quand vous cessez de parcourir
library-smooth-description = Glisser jusqu'au morceau au lieu de sauter
library-columns = Colonnes
    .description = Quelles colonnes de morceau s'affichent
library-column-headers = En-têtes de colonne
    .description = Afficher les en-têtes de colonne au-dessus du tableau
library-column-rename = Renommer…
library-column-rename-reset = Rétablir le nom
library-column-rename-name = En-tête
library-column-rename-note = Affiché à la place de l'en-tête d'origine ; vide, il revient à celui-ci, et une seule espace laisse l'en-tête vierge
library-sort-on-click = Trier au clic
    .description = Cliquer sur un en-tête de colonne trie le tableau selon cette colonne
library-group-search-results = Grouper les résultats de recherche
    .description = Garder les résultats de recherche groupés sous leurs albums
library-compact-plays = Écoutes abrégées
    .description = Afficher les nombres d'écoutes en petit au bout de la cellule, avec un trait à côté
library-line-height = Hauteur de ligne
library-text-size = Taille du texte
library-flush-background = Fond bord à bord
library-gap-above = Écart au-dessus
library-gap-below = Écart en dessous
library-section-rows = Lignes
    .description = L'apparence des lignes du tableau
library-row-height = Hauteur des lignes
    .description = La hauteur de chaque ligne
library-row-spacing = Espacement des lignes
    .description = L'espace entre les lignes
library-stripes = Lignes alternées
    .description = Teinter une ligne de morceau sur deux pour qu'une longue liste se lise bien
library-row-borders = Bordures des lignes
    .description = Le filet sous chaque ligne du tableau
library-art-description = La pochette de l'album de chaque groupe
library-art-rounding = Arrondi de la pochette
library-art-position = Position de la pochette
library-art-margin = Marge de la pochette
library-circular-portraits = Portraits circulaires
    .description = Dessiner les portraits d'artistes dans des cercles
library-genre-face = Face des genres
library-preset-compact = Compact
library-preset-showcase = Vitrine
library-preset-dj = DJ
library-preset-tagging = Étiquetage
library-preset-audiophile = Audiophile

## listens- (historique d'écoute)

listens-clear-body = { $imported } des { $total } écoutes viennent d'un import Last.fm : datées là où le compte savait quand, réparties au fil des années là où seul un nombre d'écoutes a survécu. Effacer celles-ci garde les écoutes que zyv a vues se produire ; tout effacer laisse la bibliothèque sans aucune trace.
listens-clear-body-plain = { $listens }, aucune venant d'un import : zyv les a toutes vues se produire. Effacer laisse la bibliothèque sans aucune trace.
listens-clear-button = Effacer l'historique
listens-clear-everything = Tout effacer
listens-clear-imported = Effacer les importées
listens-clear-title = Effacer l'historique d'écoute ?
listens-count =
    { $count ->
            [one] { $count } écoute
            [many] { $count } écoutes
           *[other] { $count } écoutes
        }

## lyrics- (paroles)

lyrics-always-centered = Toujours centré
lyrics-auto-search = Recherche automatique
lyrics-bold = Gras
lyrics-build-word-by-word = Suivre les mots chantés
lyrics-edge-bottom = Bas
lyrics-edge-top = Haut
lyrics-edit-hint-after-stamp = pour horodater
lyrics-edit-hint-or = ou
lyrics-edit-loading = Chargement du texte…
lyrics-edit-lyrics = Modifier les paroles
lyrics-edit-offset = Décalage
lyrics-edit-offset-unit = s
lyrics-edit-saving = Enregistrement…
lyrics-edit-section = Paroles
lyrics-edit-stamp = Horodater
lyrics-edit-stamp-time = Horodater { $time }
lyrics-edit-window-title = zyv - Modifier les paroles
lyrics-fade-lines-in = Faire apparaître les lignes en fondu
lyrics-falloff-edge = Bord d'atténuation
lyrics-find-online = Trouver les paroles en ligne…
lyrics-follow-playback = Suivre la lecture
lyrics-font = Police
    .description = La police des paroles
lyrics-font-app = Police de l’app
lyrics-gap-threshold = Seuil de pause
lyrics-head-build = Construction
lyrics-head-fill = Remplissage
lyrics-hide-upcoming = Masquer les lignes à venir
lyrics-lead-in-rest = Pause d'introduction
lyrics-line-falloff = Atténuation des lignes
lyrics-line-spacing = Interligne
lyrics-look-again = Chercher à nouveau
lyrics-mark-dots = Points
lyrics-mark-note = Note
lyrics-marked-notice = Marqué sans paroles
lyrics-matcher-blocked-no-match = Aucun résultat à appliquer
lyrics-matcher-blocked-pick = Choisissez un résultat à appliquer
lyrics-matcher-blocked-saving = Enregistrement des paroles…
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } résultat
        [many] { $count } résultats
       *[other] { $count } résultats
    }
lyrics-matcher-no-query = Ce morceau n'a ni artiste ni titre pour la recherche
lyrics-matcher-pick-preview = Choisissez un résultat à prévisualiser
lyrics-matcher-search-failed = La recherche a échoué : { $error }
lyrics-matcher-synced-tag = { $provider }  synchronisées
lyrics-matcher-window-title = zyv - Trouver les paroles
lyrics-no-lyrics-notice = Pas de paroles
lyrics-no-lyrics-track = Pas de paroles pour ce morceau
lyrics-read-head-style = Tête de lecture
lyrics-rest-in-gaps = Pause dans les silences
lyrics-rest-marker = Marque de pause
lyrics-search-button = Bouton de recherche en ligne
lyrics-search-online = Rechercher en ligne
lyrics-show-song-name = Afficher le nom du morceau
lyrics-text-size = Taille du texte
lyrics-title = Paroles
lyrics-title-unsynced = Titre si non synchronisées
lyrics-unsung-dim = Estomper le non-chanté
lyrics-wipe-lyrics = Effacer les paroles
lyrics-wrap-lines = Renvoyer les longues lignes à la ligne
lyrics-preset-karaoke = Karaoké
lyrics-preset-teleprompter = Téléprompteur
lyrics-preset-quiet = Discret

## matcher- (rapprochement)

matcher-section-matches = Résultats

## menu- (menu)

menu-about = À propos
menu-analyze-tempo = Analyser le tempo…
menu-application = Application
menu-apply-layout = Appliquer une disposition
menu-apply-workspace = Appliquer un espace de travail
menu-build-acoustic = Créer les vecteurs acoustiques…
menu-chat = Chat
menu-close = Fermer
menu-console = Console
menu-design-mode = Mode conception
menu-discussions = Discussions
menu-empty-window = Fenêtre vide
menu-equalizer = Égaliseur
menu-exit = Quitter
menu-fill-sort-names = Compléter les noms de tri…
menu-romanize-library = Romaniser la bibliothèque…
menu-find-duplicates = Trouver les doublons…
menu-go-to-time = Aller à un instant…
menu-tag-genres = Taguer les genres…
menu-health = Santé de la bibliothèque
menu-power-search = Recherche avancée
menu-quick-play = Lecture rapide
menu-hide-menubar = Masquer la barre de menus
menu-import-workspace = Importer un espace de travail…
menu-library = Bibliothèque
menu-measure-replaygain = Mesurer le ReplayGain…
menu-new-ellipsis = Nouveau…
menu-new-window = Nouvelle fenêtre
menu-new-window-from-layout = Nouvelle fenêtre depuis une disposition
menu-new-window-from-panel = Nouvelle fenêtre depuis un panneau
menu-no-layouts = Aucune disposition
menu-no-presets = Aucun préréglage
menu-no-workspaces = Aucun espace de travail
menu-os-decorations = Décorations du système
menu-overlay-shader = Shader de surimpression
menu-panel-built-in = Intégrés
menu-panel-new = Nouveau…
menu-panel-no-layouts = Aucune disposition
menu-panel-no-presets = Aucun préréglage
menu-panel-no-workspaces = Aucun espace de travail
menu-panel-title = Menu
menu-panels = Panneaux
menu-panels-presets = Préréglages
menu-pause = Pause
menu-playback = Lecture
menu-remain-in-tray = Rester dans la zone de notification
menu-report-issue = Signaler un problème
menu-rescan-library = Réanalyser la bibliothèque
menu-save-layout = Enregistrer la disposition
menu-save-workspace = Enregistrer l'espace de travail
menu-section-add = Ajouter
menu-section-analyze = Analyser
menu-section-app = Appli
menu-section-interface = Interface
menu-section-layouts = Dispositions
menu-section-listening = Écoute
menu-section-maintain = Entretien
menu-section-session = Session
menu-section-track = Morceau
menu-section-sleep = Veille
menu-section-tuning = Réglage fin
menu-settings = Paramètres
menu-signals = Signaux
menu-song-theming = Couleurs du morceau
menu-stats = Statistiques
menu-tasks = Tâches
menu-update-available = Mise à jour disponible
menu-welcome = Accueil
menu-window = Fenêtre
menu-workspace = Espace de travail
menu-workspace-builtin-tag = Intégré

## menubar- (barre de menus)

menubar-button-tasks = Bouton des tâches
    .description = Afficher le bouton des tâches en arrière-plan dans la barre de menus
menubar-button-sleep = Bouton de la minuterie de veille
menubar-button-rescan = Bouton de réanalyse
menubar-rescan-tip = Réanalyser les dossiers de la bibliothèque
menubar-stop-scan-tip = Arrêter l’analyse

## metadata- (métadonnées)

metadata-copy-field = Copier { $field }
metadata-cover-background = Pochette en arrière-plan
    .description = La pochette du morceau derrière les champs
metadata-cover-opacity = Opacité de la pochette
    .description = L'intensité de la pochette visible derrière les champs
metadata-display = Affichage
    .description = La fiche menée par le titre, ou un tableau simple libellé et valeur depuis le haut
metadata-display-sheet = Fiche
metadata-display-table = Tableau
metadata-edit-save = Enregistrer les tags
metadata-field-album-artist-sort = Artiste d'album (tri)
metadata-field-album-sort = Album (tri)
metadata-field-artist-sort = Artiste (tri)
metadata-field-bit-depth = Profondeur de bits
metadata-field-bitrate = Débit
metadata-field-bookmarks = Signets
metadata-field-bpm-measured = { $bpm } (mesuré)
metadata-field-codec = Codec
metadata-field-comment = Commentaire
metadata-field-copies = Copies
metadata-field-cover = Pochette
metadata-field-source = Source
    .description = D'où le morceau est lu : la bibliothèque locale, une station, un serveur ou un plugin
metadata-source-local = Local
metadata-source-radio = Radio
metadata-source-subsonic = Subsonic
metadata-source-unknown = Inconnue
metadata-field-station = Station
    .description = Le nom de la station annoncé par le flux
metadata-field-homepage = Site web
    .description = Le site web annoncé par la station
metadata-field-disc = Disque
metadata-field-file = Fichier
metadata-field-first-played = Première écoute
metadata-field-folder = Dossier
metadata-field-gain-album = Gain de l'album
metadata-field-gain-track = Gain du morceau
metadata-field-last-played = Dernière écoute
metadata-field-lastfm-listeners = Auditeurs Last.fm
metadata-field-lastfm-loved = Coup de cœur sur Last.fm
metadata-field-lastfm-plays = Écoutes Last.fm
metadata-field-lastfm-tags = Tags Last.fm
metadata-field-lastfm-user-plays = Vos écoutes Last.fm
metadata-field-lyrics = Paroles
metadata-field-mb-country = Pays de sortie
metadata-field-mb-date = Date de sortie
metadata-field-mb-first-release = Première sortie
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Label
metadata-field-missing = Manquants
metadata-field-rank = Rang
metadata-field-recent-plays = Écoutes récentes
metadata-field-sample-rate = Fréquence d'échantillonnage
metadata-field-similar = Morceaux similaires
metadata-field-size = Taille
metadata-field-title-sort = Titre (tri)
metadata-field-track = Morceau
metadata-fields = Champs
    .description = Les champs que liste la fiche ; un champ sans valeur affiche n/a, et un nom de tri n'apparaît que s'il diffère
metadata-find-online = Trouver les tags en ligne…
metadata-no-library = La bibliothèque n'est pas encore chargée
metadata-romanize = Romaniser les noms de tri
metadata-romanize-needs-dictionary = La romanisation des noms japonais nécessite le dictionnaire ; téléchargez-le dans la page Bibliothèque des paramètres
metadata-romanize-sort-names = Romaniser les noms de tri
metadata-row-borders-description = Le filet sous chaque ligne du tableau
metadata-cover-embedded = Intégrée, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Masquer les champs vides
    .description = Omettre un champ affiché pour lequel le morceau n'a rien, au lieu de l'indiquer n/a
metadata-loved-no = Non
metadata-loved-yes = Oui
metadata-lyrics-plain = Simples
metadata-lyrics-synced = Synchronisées
metadata-missing-none = Rien ne manque
metadata-rank-value = n° { $rank }
metadata-tags-scope-album = de l'album
metadata-tags-scope-artist = de l'artiste
metadata-track-of = { $track } sur { $total }
metadata-value-none = —
metadata-source = Source
    .description = Suivre ce qui joue ou ce qui est sélectionné, ou lire la bibliothèque entière
metadata-stripes-description = Teinter une ligne sur deux du tableau
metadata-preset-tagging = Étiquetage
metadata-preset-technical = Technique
metadata-preset-listening = Écoute
metadata-preset-minimal = Minimal
metadata-preset-overview = Vue d'ensemble

## milkdrop- (Milkdrop)

milkdrop-presets = Préréglages
milkdrop-tuning = Réglage fin
milkdrop-roots = Dossiers de préréglages
milkdrop-add-root = Ajouter un dossier
milkdrop-remove-root = Retirer le dossier
milkdrop-folder = Dossier
milkdrop-filter-presets = Filtrer les préréglages
milkdrop-preset-count = { $count } sur { $total } préréglages
milkdrop-locked = Verrouiller le préréglage
    .description = Rester sur le préréglage affiché au lieu de passer au suivant
milkdrop-duration = Durée
    .description = Combien de temps chaque préréglage joue avant que le suivant prenne le relais
milkdrop-beat-sensitivity = Sensibilité au rythme
    .description = Avec quelle facilité un son compte comme un temps ; les valeurs hautes réagissent aux frappes plus douces
milkdrop-hard-cuts = Coupes franches
    .description = Laisser un temps assez fort couper directement vers le préréglage suivant
milkdrop-fps = Images/s
    .description = Combien d'images par seconde le panneau vise ; les cadences basses coûtent moins
milkdrop-scale = Échelle de rendu
    .description = Rendre sous la taille du panneau et agrandir l'image ; plus bas coûte moins
milkdrop-tint = Intensité de la teinte
    .description = À quel point les teintes de l'image tournent vers la couleur de la pochette en lecture
milkdrop-fade-duration = Durée du fondu
    .description = Combien de temps l'image met à s'effacer à l'arrêt de la lecture et à revenir à sa reprise
milkdrop-idle = À l'arrêt
    .description = Ce que fait l'image quand rien ne joue : garder la dernière image ou s'effacer vers le fond
milkdrop-idle-hold = Figer
milkdrop-idle-fade = Fondu
milkdrop-run-focused = Seulement au premier plan
    .description = Continuer le rendu tant que le panneau a le focus, que quelque chose joue ou non
milkdrop-show-name = Afficher le nom du préréglage
    .description = Nommer le préréglage dans un coin pendant quelques secondes quand il change
milkdrop-next = Préréglage suivant
milkdrop-previous = Préréglage précédent
milkdrop-random = Préréglage au hasard
milkdrop-open-folder = Ouvrir le dossier des préréglages
milkdrop-rescan = Réanalyser
    .description = Parcourir à nouveau les dossiers de préréglages pour les ajouts et suppressions
milkdrop-rotation = Rotation
    .description = Quels préréglages parcourent Suivant, Précédent et le changement minuté
milkdrop-rotation-all = Tous les préréglages
milkdrop-empty = Aucun préréglage trouvé.
    .description = Déposez un pack de préréglages dans le dossier ci-dessus, puis appuyez sur Réanalyser. Ces trois packs valent le détour :
milkdrop-empty-where = Placez des packs de préréglages (fichiers .milk) dans { $folder }, ou ajoutez un dossier à vous sous Préréglages dans les réglages d'un panneau Milkdrop, puis réanalysez
milkdrop-add-installed = Ajouter les préréglages de { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Déposez des packs de préréglages comme { presets-cream-of-the-crop }, { presets-milkdrop-original } ou { presets-milkdrop-texture-pack } dans ce dossier, ou ajoutez vos propres dossiers ci-dessus, puis réanalysez
milkdrop-no-gl = Milkdrop n'a pas pu démarrer.
milkdrop-thread-failed = zyv n'a pas pu démarrer le fil de rendu de Milkdrop
milkdrop-still-starting = Milkdrop démarre encore.
milkdrop-still-starting-detail = En attente d'un contexte OpenGL du pilote graphique.
milkdrop-no-frames = Milkdrop tourne mais aucune image n'est arrivée.
milkdrop-no-frames-detail = Rendu sur { $renderer }, { $version }. La console donne les détails.
milkdrop-favorite = Préréglage favori
milkdrop-favorite-short = Favori
milkdrop-favorited = En favori
milkdrop-favorites-only = Favoris seulement
    .description = Lister seulement les préréglages marqués comme favoris
milkdrop-rotation-favorites = Favoris ({ $count })
milkdrop-no-favorites = Rien n'est encore marqué, donc ceci mélange toute la collection. Marquez un préréglage depuis la liste, le menu du panneau ou la ligne En cours.
milkdrop-reveal = Afficher le préréglage
milkdrop-reveal-short = Afficher
milkdrop-current = Préréglage actuel
    .description = Le préréglage affiché en ce moment
milkdrop-no-preset = Rien de chargé pour l'instant
milkdrop-color = Couleur
    .description = Comment les couleurs de l'image rejoignent le thème : Préréglage garde celles du fichier, Thème les éclaircit sur un thème clair, Palette les peint dans le fond et l'accent du thème, Pochette dans la couleur de la pochette en lecture
milkdrop-color-preset = Préréglage
milkdrop-color-theme = Thème
milkdrop-color-palette = Palette
milkdrop-color-cover = Pochette
milkdrop-name-always = Toujours afficher le nom
    .description = Garder le nom du préréglage à l'écran au lieu de l'afficher seulement quand il change
milkdrop-flip-horizontal = Retourner horizontalement
    .description = Retourner l'image de gauche à droite
milkdrop-flip-vertical = Retourner verticalement
    .description = Retourner l'image de haut en bas
milkdrop-choose = Choisir un préréglage
milkdrop-picker-title = Choisir un préréglage
milkdrop-picker-backdrop = Arrière-plan
milkdrop-picker-host = Choix pour { $host }
milkdrop-view-tree = Dossiers
milkdrop-view-grid = Grille
milkdrop-nested = Imbriqués
    .description = Inclure les préréglages des sous-dossiers
milkdrop-locate-current = Aller à l'actif
milkdrop-load-preset = Charger le préréglage
milkdrop-unfavorite = Retirer des favoris
milkdrop-reveal-folder = Afficher le dossier
milkdrop-show-controls = Afficher les commandes
    .description = Afficher Précédent, Suivant, Aléatoire et l'étoile de favori sur l'image tant que le pointeur est sur le panneau
milkdrop-preset-ambient = Ambiance
milkdrop-preset-party = Fête
milkdrop-preset-browse = Parcourir
milkdrop-preset-low-power = Économie d'énergie

## mini- (mini-lecteur)

mini-tip-back = Revenir à la disposition complète
mini-tip-shrink = Réduire en mini-lecteur

## model- (modèles)

model-summary-dsp-timbre-1 = Un extracteur intégré rapide qui décrit le timbre et la sonie à partir du signal lui-même
model-summary-panns-cnn10 = Un réseau de neurones entraîné sur des sons du quotidien ; plus lent, mais distingue mieux les styles et les instruments

## oscilloscope- (oscilloscope)

oscilloscope-channels = Canaux
    .description = Une trace mixée, les deux canaux superposés ou chacun dans sa voie
oscilloscope-channels-mono = Mono
oscilloscope-channels-overlay = Superposés
oscilloscope-channels-split = Séparés
oscilloscope-fill = Remplissage
    .description = Ombrer la zone entre la trace et la ligne centrale
oscilloscope-gain = Gain
    .description = Échelle verticale de la trace
oscilloscope-gradient-mode = Mode de dégradé
    .description = D'où la trace tire ses couleurs
oscilloscope-grid = Grille
    .description = Tracer le graticule derrière la trace
oscilloscope-hold-on-pause = Figer en pause
    .description = Garder l'image figée pendant la pause au lieu de laisser la trace s'aplatir
oscilloscope-line-width = Épaisseur du trait
    .description = Épaisseur de la trace
oscilloscope-persistence = Rémanence
    .description = Laisser les images précédentes persister en une rémanence qui s'estompe
oscilloscope-section-trace = Trace
oscilloscope-trigger = Déclenchement
    .description = Commencer chaque image sur un front montant ou descendant pour figer l'onde
oscilloscope-trigger-falling = Descendant
oscilloscope-trigger-level = Niveau de déclenchement
    .description = Niveau que le signal doit franchir pour commencer une image
oscilloscope-trigger-off = Désactivé
oscilloscope-trigger-rising = Montant
oscilloscope-window = Fenêtre
    .description = Millisecondes de son affichées sur la largeur du panneau
oscilloscope-preset-phosphor = Phosphore
oscilloscope-preset-sweep = Balayage
oscilloscope-preset-zoom = Zoom
oscilloscope-preset-stereo = Stéréo

## output- (sortie)

output-detail-badge = Pastille
output-detail-compact = Compact
output-detail-expanded = Détaillé
output-detail-label = Détail
    .description = Ce que le panneau affiche : un badge, une ligne ou tous les détails
output-device-name = Nom du périphérique
    .description = Nommer le périphérique en cours dans le titre
output-file-rate = Fréquence du fichier
    .description = Indiquer aussi la fréquence propre du fichier lu quand rien ne la convertit
output-mode-exclusive = Exclusif
output-mode-shared = Partagé
output-no-output = Aucune sortie
output-nothing-playing = Rien en lecture
output-pick-another-device = Choisissez un autre périphérique ou désactivez le mode exclusif
output-headline-numbers = { $rate } Hz, { $channels } canaux, { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } sur { $device }, { output-headline-numbers }
output-fell-back-to-shared = Le mode exclusif s'est rabattu sur le partagé : { $why }
output-replaygain-levelling = ReplayGain ajuste ce fichier de { $db } dB
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = Le fichier en cours est à { $rate } Hz, rééchantillonné pour le périphérique
output-rate-resampled-short = Fichier à { $rate } Hz rééchantillonné
output-rate-native = Le fichier en cours est à { $rate } Hz, rien ne le rééchantillonne donc
output-rate-native-short = Fichier à { $rate } Hz, sans rééchantillonnage
output-start-track-hint = Lancez un morceau pour voir le format accepté par le périphérique
output-title = Sortie

## overlay- (surimpression)

overlay-dim = Estomper
    .description = À quel point le panneau principal s'assombrit sous la surimpression révélée
overlay-title = Surimpression
overlay-toggle = Basculer la surimpression
    .description = Révéler ou masquer le panneau en surimpression

## pace- (temps restant)

pace-under-a-minute = moins d'une minute
pace-minutes =
    { $count ->
            [one] environ une minute
            [many] environ { $count } minutes
           *[other] environ { $count } minutes
        }
pace-hours =
    { $count ->
            [one] environ une heure
            [many] environ { $count } heures
           *[other] environ { $count } heures
        }
pace-half-hours = environ { $value } heures
pace-days =
    { $count ->
            [one] environ un jour
            [many] environ { $count } jours
           *[other] environ { $count } jours
        }
pace-workers =
    { $count ->
            [one] { $count } tâche parallèle
            [many] { $count } tâches parallèles
           *[other] { $count } tâches parallèles
        }

## panel- (panneaux)

panel-settings = Paramètres du panneau
panel-settings-window-title = zyv - Paramètres : { $kind }
panel-menu-label = Panneau
panel-save-as-preset = Enregistrer comme préréglage
panel-rename = Renommer
    .description = Donner un nom propre à ce panneau
panel-rename-name = Nom
panel-rename-note = Affiché comme onglet du panneau ; vide, il revient au nom d'origine
panel-rename-hint-after = pour renommer
panel-rename-window-title = zyv - renommer { $kind }
panel-save-preset-window-title = zyv - enregistrer { $kind } comme préréglage
panel-was-closed = Ce panneau a été fermé
panel-reset = Réinitialiser
    .description = Remettre ces paramètres à leurs valeurs par défaut
panel-inverse = Inversé
panel-apply-song-theme = Appliquer les couleurs du morceau
panel-page-appearance = Apparence
panel-page-behavior = Comportement
panel-page-shader = Shader
panel-section-placement = Placement
panel-section-size = Taille
panel-section-opacity = Opacité
panel-section-frame = Cadre
panel-section-colors = Couleurs
panel-section-font = Police
panel-section-slider = Curseur
panel-section-shader = Shader
panel-section-signals = Signaux
panel-section-slots = Emplacements
panel-awaiting-approval = En attente d'approbation
panel-size-off = Désactivé
panel-locked = Verrouillé
    .description = Épingler ce panneau pour qu'il ne puisse être ni déplacé ni réorganisé
panel-drag-anchor = Poignée de déplacement
    .description = Un glisser n'importe où sur ce panneau déplace sa fenêtre, et les clics atteignent toujours ses commandes ; pour les dispositions sans décorations de fenêtre
panel-slot-controls = Commandes d'emplacement
    .description = Afficher les boutons d'angle avec lesquels ce panneau échange et retire les panneaux qu'il contient
panel-min-width = Largeur min.
    .description = Empêcher un redimensionnement de rendre ce panneau plus étroit que cette valeur
panel-max-width = Largeur max.
    .description = Empêcher ce panneau de s'étirer plus large que cette valeur
panel-min-height = Hauteur min.
    .description = Empêcher un redimensionnement de rendre ce panneau moins haut que cette valeur
panel-max-height = Hauteur max.
    .description = Empêcher ce panneau de s'étirer plus haut que cette valeur
panel-own-opacity = Opacité propre
    .description = Donner à ce panneau une opacité de surface propre au lieu de celle de toute l'application
panel-surface-opacity = Opacité de la surface
    .description = À quel point la surface de ce panneau est opaque
panel-margin = Marge
    .description = L'espace que ce panneau garde hors de son cadre, par côté
panel-padding = Marge intérieure
    .description = L'espace à l'intérieur du bord de ce panneau, sur son propre fond, par côté
panel-rounding = Arrondi
    .description = À quel point les coins de ce panneau sont arrondis
panel-border = Bordure
    .description = La ligne tracée le long de chaque côté de ce panneau dans la couleur de bordure ; 0 n'en trace aucune
panel-side-top = { $label } (en haut)
panel-side-right = { $label } (à droite)
panel-side-bottom = { $label } (en bas)
panel-side-left = { $label } (à gauche)
panel-font = Police
    .description = La police du panneau ; par défaut, elle suit celle de l'application
panel-font-size = Taille du texte
    .description = La taille du texte de ce panneau, en part de la taille de police de l'application
panel-slider-rounding = Arrondi des curseurs
    .description = À quel point les extrémités des curseurs de ce panneau sont rondes
panel-slider-knob = Bouton des curseurs
    .description = Afficher un bouton rond sur les curseurs de ce panneau
panel-surface-shader = Shader de surface
    .description = Dessiner un shader sur la surface de ce panneau
panel-run-when-idle = Tourner à l'arrêt
    .description = Garder le shader en mouvement quand rien ne joue
panel-shader-is-scene = Ce shader est une scène : il remplit le panneau au lieu de dessiner par-dessus
    .description = Affiché quand le shader du panneau est une scène
panel-dock-back = Réancrer
panel-pop-out = Détacher
panel-close = Fermer
panel-duplicate = Dupliquer
panel-reveal-in-browser = Afficher dans le gestionnaire de fichiers
panel-play-next = Lire ensuite
panel-add-to-queue = Ajouter à la file d'attente
panel-add-to-playlist = Ajouter à une liste de lecture
panel-remove-bookmarks =
    { $count ->
        [one] Supprimer le signet
        [many] Supprimer { $count } signets
       *[other] Supprimer { $count } signets
    }
panel-favourite-add = Ajouter aux favoris
panel-favourite-remove = Retirer des favoris
    .description = Retirer les morceaux choisis des favoris
panel-copy = Copier
panel-copy-title = Copier le titre
panel-copy-artist = Copier l'artiste
panel-copy-album = Copier l'album
panel-copy-filename = Copier le nom du fichier
panel-copy-path = Copier le chemin
panel-copy-link = Copier le lien
panel-open-in-browser = Ouvrir dans le navigateur
panel-link-missing = Il n'y a pas de page web pour cela
panel-link-failed = Impossible d'obtenir le lien
panel-catalog-custom-controls = Commandes personnalisées
panel-title-custom-controls = Commandes personnalisées
panel-controls-unconfigured = Pas encore configuré
panel-page-layout = Disposition
panel-page-view = Vue
panel-page-content = Contenu
panel-page-source = Source
panel-page-bindings = Liaisons de paramètres
panel-page-emitters = Émetteurs
panel-page-forces = Forces
panel-page-scene = Scène
panel-title-library = Bibliothèque
panel-title-album-grid = Grille d'albums
panel-catalog-album-carousel = Carrousel d'albums
panel-catalog-artist-grid = Grille d'artistes
panel-catalog-biography = Biographie
panel-catalog-cover-art = Pochette
panel-catalog-drawer = Tiroir
panel-catalog-eq-widget = Widget d'égaliseur
panel-catalog-filter = Filtre
panel-catalog-folder-tree = Arborescence des dossiers
panel-catalog-genre-grid = Grille de genres
panel-catalog-health-widget = Widget de santé
panel-catalog-group-application = Application
panel-catalog-group-arrangement = Agencement
panel-catalog-group-catalogue = Catalogue
panel-catalog-group-controls = Commandes
panel-catalog-group-details = Détails
panel-catalog-group-experimental = Expérimental
panel-catalog-group-plugins = Plugins
    .description = Panneaux fournis par les plugins
panel-catalog-group-visualizers = Visualisations
panel-catalog-group-widgets = Widgets
panel-catalog-history = Historique
panel-catalog-bookmarks = Signets
panel-catalog-stations = Stations
panel-catalog-menu = Menu
panel-catalog-metadata = Métadonnées
panel-catalog-oscilloscope = Oscilloscope
panel-catalog-overlay = Surimpression
panel-catalog-particles = Particules
panel-catalog-playlists = Listes de lecture
panel-catalog-queue = File d'attente
panel-catalog-queue-widget = Widget de file d'attente
panel-catalog-seek = Position
panel-catalog-slide = Diapositive
panel-catalog-spectrogram = Spectrogramme
panel-catalog-spectrum = Spectre
panel-catalog-stats-widget = Widget de statistiques
panel-catalog-status = État
panel-catalog-track-info = Infos du morceau
panel-catalog-vu-meter = VU-mètre
panel-catalog-waveform = Forme d'onde
panel-catalog-window-controls = Commandes de fenêtre
panel-columns-description = Quelles colonnes de morceau s'affichent
panel-headings = En-têtes
    .description = L'apparence des en-têtes de la liste : désactivés, compacts ou détaillés
panel-jump-to-playing = Aller au morceau en cours
panel-menu-display = Affichage
panel-title-artists = Artistes
panel-title-genres = Genres
panel-title-oscilloscope = Oscilloscope
panel-title-particles = Particules
panel-title-playback = Lecture
panel-title-seek = Position
panel-title-shader = Shader
panel-title-spectrogram = Spectrogramme
panel-title-spectrum = Spectre
panel-title-theme-toggle = Bascule de thème
    .description = Un bouton qui passe du thème clair au thème sombre
panel-title-track-info = Infos du morceau
panel-title-volume = Volume
panel-title-vu = VU-mètre
panel-title-waveform = Forme d'onde
panel-approve = Approuver
    .description = Faire confiance à cette source de shader et la laisser tourner
panel-turn-off = Désactiver
panel-new-playlist = Nouvelle liste de lecture…
panel-edit-tags = Modifier les tags…
panel-edit-cover = Modifier la pochette…
panel-rename-files = Renommer les fichiers…
panel-convert = Convertir…
panel-catalog-drag-anchor = Poignée de déplacement
panel-catalog-spacer = Espace
panel-title-art-view = Carrousel d'albums
panel-title-artist-grid = Grille d'artistes
panel-title-genre-grid = Grille de genres
panel-title-biography = Biographie
panel-title-cover-art = Pochette
panel-title-drag-anchor = Poignée de déplacement
panel-title-drawer = Tiroir
panel-title-eq-widget = Widget d'égaliseur
panel-title-filter = Filtre
panel-title-folder-tree = Arborescence des dossiers
panel-title-group = Groupe
panel-title-history = Historique
panel-title-lyrics = Paroles
panel-title-menu = Menu
panel-title-metadata = Métadonnées
panel-title-output = Sortie
panel-title-overlay = Surimpression
panel-title-playlists = Listes de lecture
panel-title-queue = File d'attente
panel-title-queue-widget = Widget de file d'attente
panel-title-search = Recherche
panel-title-slide = Diapositive
panel-title-spacer = Espace
panel-title-stats-widget = Widget de statistiques
panel-title-vu-meter = VU-mètre
panel-title-window-controls = Commandes de fenêtre
panel-title-bookmarks = Signets
panel-title-health-widget = Widget de santé
panel-title-stations = Stations
panel-title-status = État
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Sources externes
    .description = Panneaux pour parcourir les sources externes
panel-title-source-browser = Sources externes
panel-stop-keeping = Ne plus conserver { $title }
panel-stop-keeping-failed = Impossible de cesser de conserver { $title }

## particles- (particules)

particles-add-emitter = Ajouter un émetteur
particles-aim = Visée
particles-aim-fixed = Fixe
particles-aim-outward = Vers l'extérieur
particles-burst = Salve
particles-color = Couleur
particles-cone = Cône
particles-direction = Direction
    .description = Sens dans lequel tire la gravité (0° vers le haut, 180° vers le bas)
particles-drag = Traînée
    .description = À quelle vitesse les particules ralentissent en se déplaçant
particles-drift = Dérive
    .description = La vitesse à laquelle la turbulence elle-même se déplace
particles-edit-emitters = Modifier les émetteurs
particles-emitter-label = Émetteur { $index }
particles-emitter-enabled = Actif
particles-emitter-target = Cible de l'émetteur
particles-emitters-empty = Aucun émetteur pour l'instant. Ajoutez-en un pour lancer le champ.
particles-glow = Lueur
    .description = Donner à chaque particule un halo doux
particles-gravity = Gravité
particles-gravity-strength = Force de gravité
    .description = À quel point la gravité tire les particules dans la direction choisie
particles-height = Hauteur
particles-hold-on-pause = Figer en pause
    .description = Figer la scène pendant que la lecture est en pause
particles-length = Longueur
    .description = La longueur de la ligne de l'émetteur, en part du panneau
particles-lifetime = Durée de vie
particles-position-x = Position X
particles-position-y = Position Y
particles-radius = Rayon
particles-rate = Débit
particles-rotation = Rotation
particles-round-particles = Particules rondes
    .description = Dessiner les particules en points plutôt qu'en carrés
particles-scale = Échelle
    .description = La taille d'un tourbillon de la turbulence
particles-section-emitters = Émetteurs
particles-section-medium = Milieu
particles-section-particles = Particules
particles-shape = Forme
particles-shape-box = Boîte
particles-shape-line = Ligne
particles-shape-point = Point
particles-shape-ring = Anneau
particles-size = Taille
particles-speed = Vitesse
particles-trigger = Déclencheur
particles-trigger-continuous = Continu
particles-turbulence = Turbulence
particles-turbulence-drift = Dérive de la turbulence
particles-turbulence-scale = Échelle de la turbulence
particles-turbulence-strength = Force de la turbulence
    .description = Avec quelle force la turbulence qui dérive pousse les particules
particles-width = Largeur
particles-preset-fountain = Fontaine
particles-preset-snowfall = Chute de neige
particles-preset-embers = Braises
particles-preset-starburst = Gerbe d'étoiles
particles-preset-swarm = Essaim

## pass- (passes)

pass-acoustic-body = Chaque morceau est décodé et décrit par { $model }, pour que les morceaux similaires puissent être trouvés et mélangés ensemble. { $lands }
pass-acoustic-lands-database = Les descriptions restent dans la base de données de la bibliothèque ; les fichiers ne sont pas modifiés.
pass-acoustic-lands-tags = Les descriptions sont écrites dans les tags des fichiers ainsi que dans la base de données de la bibliothèque.
pass-acoustic-no-weights = { $model } n'est pas encore téléchargé : il n'y a rien pour décrire les morceaux. Téléchargez-le, ou choisissez votre propre fichier de poids, dans la page Modèles ML.
pass-acoustic-title =
    { $count ->
        [one] Analyser { $count } morceau ?
        [many] Analyser { $count } morceaux ?
       *[other] Analyser { $count } morceaux ?
    }
pass-analyze = Analyser
pass-estimate-at = { $estimate } avec { $workers_phrase }.
pass-estimate-button = Estimer
pass-estimating = Estimation…
pass-measure = Mesurer
pass-no-estimate = Rien n'a encore tourné sur cette machine, il n'y a donc pas d'estimation. Estimer chronomètre quelques morceaux et en déduit le reste.
pass-replaygain-body = Chaque fichier est décodé et mesuré pour être lu à la sonie de son mastering. Les albums sont mesurés en entier quand aucun de leurs morceaux n'a de gain. { $lands }
pass-replaygain-lands-database = Les gains restent dans la base de données de la bibliothèque ; les fichiers ne sont pas modifiés.
pass-replaygain-lands-tags = Les gains sont écrits dans les tags des fichiers.
pass-replaygain-title =
    { $count ->
        [one] Mesurer { $count } morceau ?
        [many] Mesurer { $count } morceaux ?
       *[other] Mesurer { $count } morceaux ?
    }
pass-tempo-body = Chaque morceau sans tempo dans ses tags est décodé et son rythme mesuré. Les tempos restent dans la base de données de la bibliothèque ; les fichiers ne sont pas modifiés.
pass-tempo-retry-body = Les morceaux dont le rythme n'a pas pu être mesuré la dernière fois sont retentés.
pass-tempo-retry-title =
    { $count ->
        [one] Réécouter { $count } morceau refusé ?
        [many] Réécouter { $count } morceaux refusés ?
       *[other] Réécouter { $count } morceaux refusés ?
    }
pass-tempo-title =
    { $count ->
        [one] Trouver le tempo de { $count } morceau ?
        [many] Trouver le tempo de { $count } morceaux ?
       *[other] Trouver le tempo de { $count } morceaux ?
    }
pass-timing = Chronométrage de quelques morceaux…
pass-timing-failed = Impossible de chronométrer cette bibliothèque : { $error }
pass-fill = Compléter
pass-sortnames-body = Chaque artiste est recherché sur MusicBrainz pour l'orthographe latine sous laquelle il est classé. Le service permet une requête par seconde, ce qui fixe le rythme. Les réponses vont dans la base de données de la bibliothèque ; les fichiers ne sont jamais modifiés.
pass-sortnames-scope-all = Rechercher aussi les noms déjà classés en alphabet latin
pass-romanize = Romaniser
pass-romanize-body = Les noms japonais, chinois et coréens reçoivent une lecture latine pour le tri et la recherche. Les lectures vont dans la base de données de la bibliothèque ; les fichiers ne sont pas modifiés.
pass-romanize-title =
    { $count ->
        [one] Transcrire { $count } nom en lettres latines ?
        [many] Transcrire { $count } noms en lettres latines ?
       *[other] Transcrire { $count } noms en lettres latines ?
    }
pass-romanize-skips-kanji = { $kanji } valeurs sur { $total } sont en kanji et seront ignorées tant que le dictionnaire japonais n'est pas installé. Obtenez-le dans Paramètres > Bibliothèque.
pass-sortnames-title =
    { $count ->
        [one] Rechercher { $count } artiste ?
        [many] Rechercher { $count } artistes ?
       *[other] Rechercher { $count } artistes ?
    }
pass-workers = Tâches parallèles
    .description = Combien de morceaux sont traités à la fois ; davantage finit plus vite mais charge plus l'ordinateur

## picker- (sélecteur)

picker-no-matches = Aucun résultat
    .description = Affiché quand la recherche masque toutes les entrées
picker-choose-folder = Choisir un dossier

## playback- (lecture)

playback-item-previous = Précédent
playback-item-seek-back = Reculer
playback-item-play = Lecture
playback-item-seek-forward = Avancer
playback-item-next = Suivant
playback-item-stop = Arrêt
playback-item-volume = Volume
playback-item-loop = Boucle
playback-item-shuffle = Aléatoire
playback-item-continue = Continuer
playback-item-crossfade = Fondu enchaîné
playback-item-random = Au hasard
playback-item-stop-after = Arrêt après
playback-item-ab-repeat = Répétition A-B
playback-item-favourite = Favori
playback-item-rating = Note
playback-sleep-15 = Arrêter dans 15 minutes
playback-sleep-30 = Arrêter dans 30 minutes
playback-sleep-60 = Arrêter dans une heure
playback-sleep-90 = Arrêter dans 90 minutes
playback-sleep-off = Pas de minuterie de veille
playback-sleep-off-remaining = Annuler la minuterie de veille (encore { $minutes } min)
playback-sleep-tip = Minuterie de veille
playback-sleep-tip-remaining = Minuterie de veille, encore { $minutes } min
playback-buttons = Boutons
    .description = Faites glisser le long de la barre pour réordonner ; entre les rangées, ou avec le x et le plus d'une puce, pour masquer et afficher
playback-continue-down-list = Continuer la lecture en suivant la liste
playback-continue-off = Continuer la lecture désactivé
playback-continue-weighted = Continuer la lecture, jamais écoutés d'abord
playback-crossfade-inside-albums = Au sein des albums
playback-crossfade-off = Fondu enchaîné désactivé
playback-crossfade-tip = Fondu enchaîné { $length }
playback-highlight-circle = Cercle
playback-highlight-square = Carré
playback-hold-draw = { $tip }. Maintenez pour choisir un tirage
playback-hold-length = { $tip }. Maintenez pour choisir une durée
playback-ab-clear = Effacer A-B
playback-ab-set-a = Définir A
playback-ab-set-b = Définir B
playback-ab-tip-a = A à { $a }. Appuyez à nouveau pour marquer B
playback-ab-tip-looping = Répétition de { $a } à { $b }
playback-ab-tip-off = Marquer le début d'un passage à répéter
playback-hold-order = { $tip }. Maintenez pour choisir un ordre
playback-loop-off = Boucle désactivée
playback-loop-queue = Boucler la file d'attente
playback-loop-track = Boucler ce morceau
playback-menu-ab-repeat = Bouton de répétition A-B
playback-menu-continue = Bouton Continuer
playback-menu-crossfade = Bouton de fondu enchaîné
playback-menu-favourite = Bouton Favori
playback-menu-random = Bouton Au hasard
playback-menu-rating = Étoiles de notation
playback-menu-stop = Bouton Arrêt
playback-menu-stop-after = Bouton Arrêt après
playback-menu-volume = Bouton de volume
playback-pause = Pause
playback-play-highlight = Surbrillance de lecture
    .description = Le remplissage d'accent du bouton de lecture : un cercle, un carré adouci ou aucun
playback-random-tip-random = Lire un morceau au hasard
playback-random-tip-similar = Lire un morceau qui ressemble à celui-ci
playback-seek-back-tip = Reculer de 10 secondes
playback-seek-forward-tip = Avancer de 10 secondes
playback-shuffle-off = Aléatoire désactivé
playback-shuffle-on = Aléatoire activé, ordre { $order }
playback-stop-after-armed = Arrêt après ce morceau, armé
playback-stop-after-tip = Arrêter après ce morceau
playback-stop-tip = Arrêter et décharger le morceau
playback-volume-tip-muted = Rétablir le son, { $percent } %. Clic droit pour le curseur
playback-volume-tip-unmuted = Couper le son, { $percent } %. Clic droit pour le curseur
playback-preset-minimal = Minimal
playback-preset-practice = Entraînement
playback-preset-discovery = Découverte

## player- (lecteur)

player-stream-refused = Morceau ignoré : { $reason }
player-stream-unreachable = Impossible de joindre { $name } : { $reason }

## playlist- (liste de lecture)

playlist-create-not-savable = Nommez la liste de lecture pour l'enregistrer
playlist-create-placeholder = Nom de la liste de lecture
playlist-create-rename-title = Renommer la liste de lecture
playlist-create-title = Nouvelle liste de lecture
playlist-create-window-title = zyv - { $verb }

## playlists- (listes de lecture)

playlists-art-description = La tuile de pochette des en-têtes détaillés
playlists-line-height-description = Une ligne d'en-tête ; elle se dessine dans les lignes que le bloc a déjà, si bien que réduire une ligne libère de la place au lieu d'agrandir le bloc
playlists-meta-line = Ligne d'infos
playlists-meta-line-description = Ce que montre la deuxième ligne en dessous, de la même façon
playlists-name-line = Ligne du nom
playlists-name-line-description = Ce que montre la première ligne de l'en-tête, de gauche à droite ; un espace ou un séparateur sépare les côtés
playlists-columns = Quelles colonnes de morceau s'affichent à côté du titre
playlists-delete = Supprimer la liste de lecture
playlists-edit-query = Modifier la requête…
playlists-empty = Aucune liste de lecture ; ajoutez des morceaux ou utilisez Nouvelle liste de lecture
playlists-export-tooltip = Exporter la liste de lecture
playlists-export-failed = Impossible d'enregistrer le fichier : { $reason }
playlists-headings = En-têtes
    .description = L'apparence des en-têtes des listes de lecture
playlists-import-tooltip = Importer une liste de lecture
playlists-import = Importer une liste de lecture…
playlists-imported-fallback = Importée
playlists-new = Nouvelle liste de lecture…
playlists-new-smart = Nouvelle liste intelligente…
playlists-refuse-drag-out = Les morceaux d'une liste intelligente ne peuvent pas en être sortis par glisser
playlists-refuse-edit-query = Modifiez la requête pour changer le contenu d'une liste intelligente
playlists-refuse-smart-source = Une liste intelligente tire ses morceaux de sa requête
playlists-remove =
    { $count ->
        [one] Retirer de la liste de lecture
        [many] Retirer { $count } morceaux de la liste de lecture
       *[other] Retirer { $count } morceaux de la liste de lecture
    }
playlists-rename = Renommer…
playlists-reverse-tooltip = Inverser l'ordre
playlists-title = Listes de lecture
playlists-preset-albums = Albums
playlists-preset-classic = Classique
playlists-preset-covers = Pochettes
playlists-preset-minimal = Minimal

## plugin- (plugins)

plugin-action-run = Exécuter
plugin-action-done = { $action } terminé
plugin-action-failed = { $action } a échoué
plugin-action-stopped = { $action } arrêté
plugin-action-show-in-folder = Afficher dans le dossier
plugin-action-open-link = Ouvrir le lien
plugin-action-by-client = { $action }, lancé par un client MCP

## position- (position)

position-bound-streaming = Indisponible pendant la diffusion d'un flux

## preset- (préréglages)

preset-save = Enregistrer le préréglage
preset-save-name = Nom du préréglage
preset-save-replaces = Remplace le préréglage que cet espace de travail appelle déjà { $name }
preset-save-hint-after = pour enregistrer
preset-back-from = Rajoutez-le depuis
preset-back-add-panel = Ajouter un panneau
preset-back-then = puis
preset-back-presets = Préréglages
preset-back-tail = dans n'importe quel menu de panneau. Les préréglages n'appartiennent qu'à cet espace de travail ; un autre espace de travail ne les aura pas.
preset-back-tail-global = dans n'importe quel menu de panneau. Les préréglages globaux apparaissent dans tous les espaces de travail.
preset-group-builtin = Intégrés
preset-group-global = Globaux
preset-group-workspace = Cet espace de travail
preset-group-other = De { $workspace }
preset-none-for-kind = Pas encore de préréglage pour ce panneau
preset-reset = Réinitialiser
preset-save-scope = Enregistrer dans
    .description = Les préréglages globaux apparaissent dans chaque espace de travail et emportent leurs shaders
preset-scope-workspace = Cet espace de travail
preset-scope-global = Global
preset-save-replaces-global = Remplace le préréglage global déjà appelé { $name }

## query- (requête)

query-search = Recherche
query-search-box = Champ de recherche
    .description = Afficher le champ de recherche ; la requête ne s'applique que tant qu'il est visible
query-source = Source de recherche
    .description = Suivre la requête partagée, filtrer avec le champ propre à ce panneau, ou montrer ce qu'un autre panneau a sélectionné
query-source-shared = Partagée
query-source-own = Propre
query-source-selection = Sélection
query-show-search-box = Afficher le champ de recherche
    .description = Afficher le champ de recherche propre au panneau
query-own-query = Requête propre
query-shared-query = Requête partagée

## queue- (file d'attente)

queue-clear = Vider la file d'attente
queue-empty = La file d'attente est vide
queue-headings = En-têtes
    .description = L'apparence des en-têtes de la file d'attente
queue-play-now = Lire maintenant
    .description = Lire cette entrée maintenant
queue-remove =
    { $count ->
        [one] Retirer de la file d'attente
        [many] Retirer { $count } morceaux de la file d'attente
       *[other] Retirer { $count } morceaux de la file d'attente
    }
queue-title = File d'attente
queue-preset-albums = Albums
queue-preset-detailed = Détaillée
queue-widget-always-modal = Toujours ouvrir en fenêtre modale
    .description = Ouvrir la file d'attente dans une fenêtre modale à chaque fois, au lieu d'aller à un panneau de file d'attente déjà ouvert
queue-widget-clear-queue = Vider la file d'attente
queue-widget-more = +{ $count } de plus
queue-widget-open-on-click = Ouvrir la file d'attente au clic
    .description = Cliquer sur le widget mène à un panneau de file d'attente ouvert, ou ouvre la file d'attente dans une fenêtre s'il n'y en a aucun
queue-widget-section-click = Clic
queue-widget-title = Widget de file d'attente
queue-widget-up-next = À suivre

## quick- (lecture rapide)

quick-play-comfortable-rows = Lignes aérées
    .description = Donner plus de hauteur à chaque résultat
quick-play-cover = Pochette
    .description = Afficher une vignette de pochette à gauche de chaque résultat
quick-play-duration = Durée
    .description = Afficher la durée de chaque résultat à droite
quick-play-search-placeholder = Rechercher dans la bibliothèque
quick-play-subtitle = Sous-titre
    .description = Afficher l'artiste et l'album sous chaque résultat
quick-play-syntax-absent = Lignes sans aucune valeur
    .example = -year
quick-play-syntax-exclude = Tout sauf les résultats
    .example = -genre:rock
quick-play-syntax-field = Fixer un champ ; mettez entre guillemets une valeur avec des espaces
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Chercher dans le titre, l'artiste, l'artiste d'album, l'album ou le genre
    .example = cobalt fox
quick-play-syntax-numeric = Comparer un nombre ; plays:0 et added:<90d fonctionnent de la même façon
    .example = rating:>=4
quick-play-syntax-title = Syntaxe de recherche
quick-play-syntax-year = Des chiffres, donc un préfixe couvre toute la décennie
    .example = year:199
quick-play-tag-album = Album
quick-play-tag-artist = Artiste

## route- (liaisons)

route-header = Liaison
route-signal = Signal
    .description = Le signal partagé que suit cette route ; le régler ici règle toutes les routes qui le suivent
route-new-signal = Nouveau signal
route-shared-note = Commun à toutes les liaisons de ce signal
route-signal-gone = Le signal de cette liaison a disparu ; le bouton garde la valeur de son curseur jusqu'au choix d'un autre signal ci-dessus.
route-range-note = Plage pour ce paramètre seulement
route-quiet = Silence
    .description = Ce que le bouton indique au silence, en part de son propre réglage
route-loud = Fort
    .description = Ce qu'il indique à plein signal ; 100 % est la valeur propre du curseur, sous Silence il module vers le bas
route-slot = Emplacement
    .description = Lequel des seize emplacements de signal du shader cette route remplit
route-slot-quiet-description = Ce que l'emplacement indique au silence
route-slot-loud-description = Ce qu'il indique à plein signal ; en dessous de Silence, l'emplacement tourne à l'envers
route-slot-signal-description = Quel signal commun cette liaison suit
route-slot-signal-gone = Le signal de cette liaison a disparu ; l'emplacement indique zéro jusqu'au choix d'un autre.
route-add = Ajouter une liaison
    .description = Lier cet emplacement à un signal
route-unrouted = Non lié
route-nothing-routed = Rien n'est lié : chaque emplacement lit zéro tant qu'une liaison ne lui fournit pas de signal. Un shader peut nommer ses emplacements avec des commentaires `// @slot 0: bass`, et les noms apparaissent ici.
route-all-slots-routed = Les seize emplacements sont liés. Dirigez une liaison ailleurs ou supprimez-la pour en ajouter une autre.
route-pick-slot = Choisir un emplacement
route-pick-signal = Choisir un signal
route-no-signal = aucun signal
route-no-signals-yet = Il n'y a pas encore de signal à suivre. Créez-en un et il apparaîtra ici ; d'ici là, l'emplacement indique zéro.
route-open-signals = Ouvrir les signaux
route-create-signal = Créer un nouveau signal

## search- (recherche)

search-seed-caption = { $source } : { $count }
search-window-title = zyv - Recherche avancée
search-chips-below = En dessous
search-chips-inline = En ligne
search-filter-chips = Puces de filtre
search-placeholder = Rechercher dans la bibliothèque

## seek- (barre de lecture)

seek-item-elapsed = Écoulé
seek-item-strip = Bande
seek-item-ending = Fin
seek-item-duration = Durée
seek-ending = Fin
    .description = Décompter le temps restant ou afficher la durée totale
seek-ending-remaining = Restant
seek-ending-total = Total
seek-playhead = Tête de lecture
    .description = Occuper toute la hauteur de la bande, épouser la ligne ou le masquer
seek-playhead-full = Pleine
seek-playhead-line = Ligne
seek-playhead-max-height = Hauteur max. de la tête de lecture
    .description = Limite la tête de lecture pleine, centrée sur la ligne ; 0 remplit le panneau
seek-playhead-off = Désactivée
seek-playhead-width = Largeur de la tête de lecture
    .description = La largeur du repère de position qui avance
seek-rounding = Arrondi
    .description = Le rayon des coins de la ligne, jusqu'à une pilule à la moitié de l'épaisseur
seek-scrobble-marker = Marque de scrobble
    .description = Une fine ligne là où le morceau compte comme scrobblé sur Last.fm
seek-bookmarks = Signets
    .description = Les signets du morceau en cours en chevrons sous la ligne : cliquez pour y sauter, clic droit pour le modifier
seek-show-timings = Afficher les temps
seek-dash-length = Longueur des tirets
    .description = La longueur d'un tiret de l'amorce, suivi d'un espace de même taille
seek-lead-in = Avance du tampon
    .description = Comment est dessinée la partie du tampon d'une station pas encore remplie, le tronçon à gauche de la bande
seek-lead-in-dashed = En tirets
seek-lead-in-faint = Pâle
seek-lead-in-hidden = Masquée
seek-lead-in-sweep = Balayage d'avance
    .description = Un dégradé qui parcourt la partie pas encore remplie, comme celui d'une barre de chargement
seek-section-live = Direct
seek-thickness = Épaisseur
    .description = La hauteur de la ligne du morceau
seek-preset-hairline = Filet
seek-preset-stacked = Empilé
seek-preset-pill = Pilule

## settings- (paramètres)

settings-language = Langue
    .description = La langue de toutes les fenêtres, menus et messages
    .keywords = traduction langue paramètres régionaux localisation
settings-language-system = (Langue du système)
settings-language-search = Rechercher une langue
    .description = Tapez pour restreindre la liste des langues
settings-window-title = zyv - Paramètres
settings-search-no-matches = Rien ne correspond à « { $text } »
    .description = Affiché quand aucun paramètre ne correspond à la recherche
settings-search-scope = Chercher seulement dans la page ouverte
    .description = Limiter la recherche à la page ouverte
settings-page-appearance = Apparence
settings-page-application = Application
settings-page-audio = Audio
settings-page-development = Développement
settings-page-integrations = Intégrations
settings-page-keymap = Raccourcis clavier
settings-page-library = Bibliothèque
settings-page-mcp = MCP
settings-page-ml-models = Modèles d'apprentissage
settings-page-playback = Lecture
settings-page-plugins = Plugins
settings-page-providers = Fournisseurs
settings-page-radio = Radio
settings-page-shader = Shader
settings-page-storage = Stockage
settings-page-workspace = Espace de travail
settings-appearance-backdrop-all-windows = Toutes les fenêtres
    .description = Laisser l'arrière-plan transparaître aussi dans les fenêtres secondaires, pas seulement dans la principale
settings-appearance-backdrop-strength = Intensité de l'arrière-plan
    .description = À quel point le fond d'écran du bureau transparaît derrière les panneaux
settings-appearance-milkdrop-beat-sensitivity = Sensibilité au rythme
    .description = La facilité avec laquelle l'arrière-plan perçoit un temps fort ; des valeurs plus hautes réagissent à des coups plus doux
settings-appearance-milkdrop-color = Couleur
    .description = D'où l'arrière-plan tire ses couleurs : du préréglage, du thème, de la palette ou de la pochette en cours
settings-appearance-milkdrop-duration = Durée des préréglages
    .description = Combien de temps chaque préréglage joue avant que l'arrière-plan passe au suivant
settings-appearance-milkdrop-enabled = Arrière-plan Milkdrop
    .description = Dessiner une visualisation Milkdrop derrière toute la fenêtre pendant la musique
settings-appearance-milkdrop-error-title = L'arrière-plan Milkdrop n'a pas pu démarrer
settings-appearance-milkdrop-fade-duration = Durée du fondu
    .description = Le temps que met l'arrière-plan à disparaître en pause ou à l'arrêt et à revenir à la lecture
settings-appearance-milkdrop-flip-horizontal = Retourner horizontalement
    .description = Inverser l'arrière-plan de gauche à droite
settings-appearance-milkdrop-flip-vertical = Retourner verticalement
    .description = Inverser l'arrière-plan de haut en bas
settings-appearance-milkdrop-fps = Fréquence d'images
    .description = Combien d'images par seconde l'arrière-plan dessine ; des fréquences plus basses coûtent moins
    .keywords = fréquence images fps fluidité
settings-appearance-milkdrop-hard-cuts = Coupes franches
    .description = Laisser un temps fort passer directement au préréglage suivant
settings-appearance-milkdrop-idle = À l'arrêt
    .description = Ce que fait l'arrière-plan quand la lecture est en pause ou arrêtée
settings-appearance-milkdrop-locked = Verrouiller le préréglage
    .description = Rester sur le préréglage affiché au lieu de passer au suivant
settings-appearance-milkdrop-preset = Préréglage
    .description = Le préréglage affiché par l'arrière-plan ; choisissez-en un autre ou marquez-le comme favori
settings-appearance-milkdrop-rotation = Rotation
    .description = Quels préréglages parcourent Suivant, Précédent et le changement minuté
settings-appearance-milkdrop-scale = Échelle de rendu
    .description = La résolution de rendu de l'arrière-plan, en part de la fenêtre ; plus basse, elle coûte moins
settings-appearance-milkdrop-strength = Intensité
    .description = L'opacité de l'arrière-plan sur le fond de la fenêtre
settings-appearance-border = Bordure
    .description = L'épaisseur de bordure dont hérite chaque panneau, par côté
settings-appearance-chrome-side = Côté des boutons de fenêtre
    .description = À quelle extrémité de la barre de titre propre à zyv se placent les boutons ; dessinée là où le compositeur refuse de décorer une fenêtre, et sur les fenêtres secondaires sans cadre
settings-appearance-chrome-side-left = Gauche
    .description = Placer les boutons de fenêtre à gauche de la barre de titre
settings-appearance-chrome-side-right = Droite
    .description = Placer les boutons de fenêtre à droite de la barre de titre
settings-appearance-chrome-style = Style des boutons de fenêtre
    .description = L'allure des boutons de la barre de titre propre à zyv ; dessinée là où le compositeur refuse de décorer une fenêtre, et sur les fenêtres secondaires sans cadre
settings-appearance-cjk-fonts-note = Le texte chinois, japonais et coréen se rabat sur une police lente. Installez un paquet de polices CJK : fonts-noto-cjk sous Debian et Ubuntu, google-noto-sans-cjk-fonts sous Fedora, noto-fonts-cjk sous Arch, noto-sans-cjk-fonts sous openSUSE
settings-appearance-cjk-fonts-title = Aucune police CJK de graisse normale trouvée
settings-appearance-colors-locked-note = Les couleurs du morceau sont activées : le morceau en cours dicte donc ces couleurs et l'exportation les enregistre. Désactivez-les ci-dessus pour les modifier
settings-appearance-design-mode = Mode conception
    .description = Déverrouiller la disposition pour déplacer, diviser et réorganiser les panneaux
settings-appearance-font = Police
    .description = La police de tout le texte du programme
settings-appearance-font-size = Taille du texte
    .description = La taille de base du texte, à partir de laquelle chaque fenêtre s'échelonne
    .keywords = texte échelle zoom taille police
settings-appearance-hide-menubar = Masquer la barre de menus
    .description = Masquer la barre de menus ; appuyez sur Alt pour la faire revenir
settings-appearance-inverse-from-dark = Inverse du thème sombre
    .description = Dériver la palette de ce thème des couleurs du thème sombre
settings-appearance-inverse-from-light = Inverse du thème clair
    .description = Dériver la palette de ce thème des couleurs du thème clair
settings-appearance-keep-theme = Garder le thème
    .description = Empêcher les couleurs du morceau de basculer entre thème clair et sombre
settings-appearance-margin = Marge
    .description = L'espace que chaque panneau garde hors de son cadre, par côté
settings-appearance-os-decorations = Décorations du système
    .description = Utiliser la barre de titre et le cadre de fenêtre du bureau
settings-appearance-bare-child-windows = Fenêtres secondaires dépouillées
    .description = Ouvrir les fenêtres secondaires, comme les paramètres et les panneaux détachés, sans barre de titre
settings-appearance-child-titlebar = Barre de titre des fenêtres secondaires
    .description = Donner aux fenêtres secondaires dépouillées une fine barre de titre avec un bouton de fermeture
settings-appearance-padding = Marge intérieure
    .description = L'espace que chaque panneau garde entre son cadre et son contenu, par côté
settings-appearance-palette-export = Exporter
    .description = Enregistrer les couleurs affichées ici dans un fichier de palette
settings-appearance-palette-import = Importer
    .description = Charger un fichier de palette dans le thème en cours de modification
settings-appearance-panel-seams = Jointures des panneaux
    .description = Dessiner de fins séparateurs entre panneaux voisins
settings-appearance-resize-border = Bord de redimensionnement
    .description = Permettre de redimensionner les fenêtres dépouillées en tirant leurs bords
settings-appearance-rounding = Arrondi
    .description = À quel point les coins de chaque panneau sont arrondis
settings-appearance-section-colors = Couleurs
    .description = La palette du thème en vigueur, couleur par couleur
settings-appearance-section-frame = Cadre
    .description = Marges, marges intérieures, bordures et arrondi dont hérite chaque panneau
settings-appearance-section-interface = Interface
    .description = Menus, boutons de fenêtre et barres de titre
settings-appearance-section-milkdrop = Arrière-plan Milkdrop
    .description = Une visualisation Milkdrop dessinée derrière tout le programme pendant la musique
settings-appearance-section-theming = Thèmes
    .description = Clair ou sombre, et si la pochette en cours teinte les couleurs
settings-appearance-section-transparency = Transparence
    .description = Quelle part du bureau transparaît à travers la fenêtre
settings-appearance-section-typography = Typographie
    .description = La police et la taille du texte de tout le programme
settings-appearance-slider-knob = Bouton des curseurs
    .description = Afficher un bouton rond sur les curseurs
settings-appearance-slider-rounding = Arrondi des curseurs
    .description = À quel point les extrémités des rails de curseur sont rondes
settings-appearance-song-theming = Couleurs du morceau
    .description = Teinter les couleurs d'accent d'après la pochette du morceau en cours
settings-appearance-surface-opacity = Opacité des surfaces
    .description = À quel point les surfaces des panneaux sont opaques
settings-appearance-theme = Thème
    .description = Sombre, clair ou selon le système. La palette affichée par l'application est celle que vise l'éditeur de couleurs
    .keywords = sombre clair mode couleurs thème
settings-appearance-theme-dark = Sombre
    .description = Toujours utiliser la palette sombre
settings-appearance-theme-light = Clair
    .description = Toujours utiliser la palette claire
settings-appearance-theme-system = Système
    .description = Suivre le réglage clair ou sombre du bureau
settings-application-check-updates = Rechercher des mises à jour
    .description = Chercher une nouvelle version de zyv au démarrage
settings-application-prerelease-updates = Inclure les versions candidates
    .description = Proposer les versions candidates, ces préversions publiées avant une sortie pour être testées ; une version candidate voit toujours la suivante de toute façon
settings-application-download-updates = Télécharger les mises à jour
    .description = Télécharger une nouvelle version en arrière-plan pour qu'elle soit prête à installer
settings-application-enable-ai = Activer les fonctions d'IA
    .description = Activer la prise en charge de MCP et les téléchargements de modèles ; leurs pages rejoignent la barre latérale
settings-application-lock-panel-resize = Verrouiller la taille des panneaux
    .description = Empêcher de faire glisser les jointures entre panneaux
settings-application-menu-entry = Entrée dans le menu des applications
    .description = Une entrée de lanceur et des associations de fichiers pour cette AppImage, qui suivent le fichier où qu'il soit
settings-application-portable-copying = Copie des données…
    .description = Affiché pendant le déplacement des données entre le dossier portable et le dossier habituel
settings-application-portable-mode = Mode portable
    .description = Garder paramètres, bibliothèque et caches dans un dossier zyv-data à côté de l'exécutable, pour que le lecteur voyage avec ses données. Le désactiver revient au dossier du système et laisse zyv-data en place
settings-application-portable-not-writable = Le dossier de l'application n'est pas accessible en écriture
    .description = Affiché quand le mode portable ne peut pas être activé parce que le dossier du programme est en lecture seule
settings-application-portable-restart-note = S'applique au prochain lancement ; cette session reste sur son dossier actuel
settings-application-remain-in-tray = Rester dans la zone de notification
    .description = Fermer la fenêtre laisse zyv jouer dans la zone de notification
settings-application-mini-on-top = Mini-lecteur au premier plan
    .description = Garder le mini-lecteur au-dessus des autres fenêtres
settings-application-section-ai = IA
    .description = Prise en charge de MCP et téléchargements de modèles
settings-application-section-control-socket = Socket de contrôle
    .description = Le socket local que d'autres programmes utilisent pour piloter zyv
settings-application-section-data = Données
    .description = Où zyv garde ses paramètres et sa bibliothèque
settings-application-section-desktop = Bureau
    .description = Comment cette AppImage s'intègre au bureau
settings-application-section-layout = Disposition
    .description = Le comportement des panneaux de la disposition
settings-application-section-startup = Démarrage
    .description = Ce que zyv vérifie au démarrage
settings-application-section-window = Fenêtre
    .description = Le comportement des fenêtres principale et mini
settings-application-socket-path = Chemin du socket
    .description = Le chemin du socket de contrôle ; d'autres programmes s'y connectent pour piloter zyv
settings-audio-broadcast-bitrate = Débit
    .description = Ce que l'encodeur MP3 consacre à chaque seconde de flux
settings-audio-broadcast-enable = Diffuser vers Icecast
    .description = Envoyer ce qui joue à un serveur Icecast sous forme de flux en direct
settings-audio-broadcast-host-placeholder = hôte icecast
settings-audio-broadcast-login = Identifiants de source
    .description = Le nom d'utilisateur et le mot de passe de source qu'attend le serveur
settings-audio-broadcast-mount = Point de montage
    .description = Le point de montage sur lequel les auditeurs se branchent, et le nom annoncé par le flux
settings-audio-broadcast-name-placeholder = Nom du flux
settings-audio-broadcast-password-placeholder = Mot de passe de source
settings-audio-broadcast-port-invalid = { $text } n'est pas un numéro de port de 0 à 65535 : le serveur est donc joint sur le 8000
settings-audio-broadcast-server = Serveur
    .description = Le nom d'hôte et le port du serveur Icecast
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Fondu enchaîné
    .description = La durée du fondu d'un morceau vers le suivant ; zéro les enchaîne sans blanc
settings-audio-equalizer-note = Modeler le son avec les bandes de l'égaliseur, des graves aux aigus
settings-audio-exclusive-mode = Mode exclusif
    .description = Réserver le périphérique de sortie à zyv seul, pour que rien d'autre ne mixe ou ne rééchantillonne le son
settings-audio-fade-inside-albums = Fondu au sein des albums
    .description = Faire aussi un fondu entre morceaux d'un même album au lieu de les enchaîner sans blanc
    .keywords = fondu enchaîné sans blanc transition gapless
settings-audio-open-equalizer = Ouvrir l'égaliseur
    .description = Ouvrir la fenêtre de l'égaliseur
settings-audio-output-buffer = Tampon de sortie
    .description = La quantité d'audio mise en file pour le périphérique ; un tampon plus grand évite les coupures, un plus petit réagit plus vite
settings-audio-output-buffer-default = Par défaut (10 ms)
    .description = Laisser la sortie utiliser sa période habituelle de 10 ms
settings-audio-output-device = Périphérique
    .description = Le périphérique par lequel zyv joue
    .description-default = La valeur par défaut du système suit le réglage du bureau
    .description-linux = Le mode exclusif réserve une carte directement auprès du noyau, la liste montre donc des cartes son plutôt que les sorties du bureau. Le Bluetooth et les autres périphériques de serveur de son n'ont pas de carte à réserver et n'apparaissent qu'avec le mode exclusif désactivé
    .description-other = La sortie exclusive nécessite un accès direct à une carte son, que ce système n'offre pas ; la liste montre les sorties du bureau
settings-audio-output-device-system-default = Valeur par défaut du système
    .description = Jouer par le périphérique réglé dans le bureau
settings-audio-output-experimental-badge = Expérimental
    .description = Signale une option de sortie qui peut ne pas fonctionner sur tous les périphériques
settings-audio-output-experimental-tooltip = Cette option est encore expérimentale et peut ne pas fonctionner avec tous les périphériques
settings-audio-output-format = Format de sortie
    .description = Le format d'échantillon envoyé au périphérique
settings-audio-output-format-f32 = Flottant 32 bits
settings-audio-output-format-s16 = Entier 16 bits
settings-audio-output-format-s32 = Entier 32 bits
settings-audio-output-format-widest = Le plus large accepté par le périphérique
settings-audio-output-issue-tooltip = La sortie a signalé un problème ; voir l'état ci-dessus
settings-audio-output-mode-exclusive = Exclusif
settings-audio-output-mode-shared = Partagé
settings-audio-output-not-built = Indisponible dans cette version
    .description = Affiché quand cette version de zyv ne prend pas en charge la sortie choisie
settings-audio-output-rate-follow = Suivre le fichier
    .description = Envoyer chaque morceau à sa propre fréquence d'échantillonnage, sans rééchantillonnage
settings-audio-output-sample-rate = Fréquence d'échantillonnage
    .description = La fréquence du périphérique ; les morceaux à d'autres fréquences sont rééchantillonnés
settings-audio-output-status-error-hint = Choisissez un autre périphérique ou désactivez le mode exclusif
settings-audio-output-status-error-title = Aucune sortie
settings-audio-output-status-idle-hint = La sortie s'ouvre au début de la lecture
settings-audio-output-status-idle-title = Rien en lecture
settings-audio-replaygain-level-by = Niveler par
    .description = Égaliser la sonie par morceau, par album, ou pas du tout
settings-audio-replaygain-measure-missing-button = Mesurer les manquants
    .description = Mesurer les morceaux qui n'ont pas encore de valeurs ReplayGain
settings-audio-replaygain-measure-new = Mesurer les nouveaux fichiers
    .description = Mesurer la sonie des fichiers dès qu'ils rejoignent la bibliothèque
settings-audio-replaygain-measuring-progress = Mesure de { $done } sur { $total }
    .description = L'avancement de la mesure de sonie
settings-audio-replaygain-measuring-start = Démarrage de la mesure…
    .description = Affiché pendant que la mesure compte les morceaux à mesurer
settings-audio-replaygain-mode-album = Album
settings-audio-replaygain-mode-off = Désactivé
settings-audio-replaygain-mode-track = Morceau
settings-audio-replaygain-preamp = Préampli
    .description = Gain supplémentaire ajouté à l'ajustement ReplayGain
    .keywords = gain sonie volume amplification préampli
settings-audio-replaygain-save = Enregistrer les gains mesurés
    .description = Où vont les gains mesurés : la base de données de la bibliothèque ou les tags des fichiers
settings-audio-replaygain-status-measured = Les { $total } morceaux ont un gain ; { $measured } ont été mesurés
settings-audio-replaygain-status-tagged = Les { $total } morceaux ont un gain issu de leurs tags
settings-audio-replaygain-untagged = Fichiers sans tags
    .description = Le gain appliqué aux morceaux qui n'ont pas de valeurs ReplayGain
settings-audio-section-broadcast = Diffusion
    .description = Diffuser ce qui joue vers un serveur Icecast
settings-audio-section-equalizer = Égaliseur
    .description = Correction tonale sur les bandes de fréquence
settings-audio-section-output = Sortie
    .description = Le périphérique, le format et la fréquence par lesquels zyv joue
settings-audio-section-playback = Lecture
    .description = Transport, fondu enchaîné et lecture sans blanc
settings-audio-section-replaygain = ReplayGain
    .description = Nivellement de la sonie à partir des gains mesurés
settings-audio-transport = Transport
    .description = Lire, mettre en pause, se déplacer et choisir un morceau au hasard d'ici
settings-integrations-discord-enable = Activer la Rich Presence
    .description = Montrer ce que vous écoutez sur votre profil Discord
settings-integrations-discord-first-line = Première ligne
    .description = Le modèle de la première ligne du statut, comme le titre
settings-integrations-discord-hover-line = Infobulle de la pochette
    .description = Le modèle du texte affiché au survol de la pochette
settings-integrations-discord-line-off = Vide, la carte omet donc cette ligne
settings-integrations-discord-line-preview = Aperçu : { $line }
    .description = Comment se lit la ligne pour le morceau en cours
settings-integrations-discord-second-line = Deuxième ligne
    .description = Le modèle de la deuxième ligne du statut, comme l'artiste et l'album
settings-integrations-discord-show-lastfm = Afficher le bouton Last.fm
    .description = Ajouter un bouton qui mène au morceau sur Last.fm
settings-integrations-discord-show-youtube = Afficher le bouton YouTube
    .description = Ajouter un bouton qui cherche le morceau sur YouTube
settings-integrations-discord-status-line = Ligne de statut
settings-integrations-discord-status-line-app = Nom de l'application
settings-integrations-discord-status-line-first = Première ligne
settings-integrations-discord-status-line-second = Deuxième ligne
settings-integrations-ffmpeg-binary = Exécutable FFmpeg
    .description = Le programme ffmpeg utilisé pour convertir les morceaux ; laissez vide pour utiliser celui du chemin
settings-integrations-ffmpeg-fail-note = Vérifiez le chemin, ou installez ffmpeg depuis les paquets de votre distribution
settings-integrations-ffmpeg-fail-title = ffmpeg ne s'est pas exécuté
settings-integrations-ffmpeg-missing-note = La conversion des morceaux nécessite ffmpeg. Installez-le depuis les paquets de votre distribution, ou indiquez son chemin ci-dessus
settings-integrations-ffmpeg-missing-note-flatpak = La conversion des morceaux nécessite ffmpeg. Placez un exécutable ffmpeg dans le dossier de données de zyv et indiquez son chemin ci-dessus
settings-integrations-ffmpeg-missing-title = ffmpeg n'est pas installé
settings-integrations-ffmpeg-ok-note = ffmpeg fonctionne ; les morceaux peuvent être convertis
settings-integrations-ffmpeg-reveal = Afficher le dossier de données
    .description = Ouvrir le dossier de données de zyv, où va un exécutable ffmpeg fourni
settings-integrations-ffmpeg-test = Tester
    .description = Lancer une fois l'exécutable ffmpeg pour vérifier qu'il fonctionne
settings-integrations-lastfm-api-key-row = Clé d'API
    .description = La clé d'API de votre propre application Last.fm, utilisée à la place de celle intégrée
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } cœur
        [many] { $n } cœurs
       *[other] { $n } cœurs
    }
    .description = Un nombre de morceaux coups de cœur
settings-integrations-lastfm-import-loved = Importer les coups de cœur
    .description = Marquer comme favoris dans la bibliothèque les morceaux que vous avez aimés sur Last.fm
settings-integrations-lastfm-import-plays = Importer les nombres d'écoutes
    .description = Ajouter vos nombres d'écoutes Last.fm à l'historique d'écoute de la bibliothèque
settings-integrations-lastfm-import-plays-button = Importer les écoutes
    .description = Lancer l'importation des nombres d'écoutes depuis Last.fm
settings-integrations-lastfm-intro-builtin = Connectez votre compte Last.fm : autorisez zyv dans le navigateur et les morceaux écoutés y seront scrobblés
    .description = Comment fonctionne la connexion à Last.fm
settings-integrations-lastfm-intro-custom = Connectez votre compte Last.fm avec votre propre clé d'API et votre secret : autorisez zyv dans le navigateur et les morceaux écoutés y seront scrobblés
    .description = Comment fonctionne la connexion à Last.fm avec votre propre clé d'API
settings-integrations-lastfm-key-placeholder = Clé d'API
settings-integrations-lastfm-love-failed = Le dernier a échoué : { $error }
settings-integrations-lastfm-love-pending = En attente d'envoi : { $hearts }
    .description = Coups de cœur pas encore envoyés à Last.fm
settings-integrations-lastfm-love-pending-failed = En attente d'envoi : { $hearts }, dernière tentative : { $error }
settings-integrations-lastfm-secret-placeholder = Secret partagé
settings-integrations-lastfm-secret-row = Secret partagé
    .description = Le secret partagé de votre propre application Last.fm
settings-integrations-lastfm-status-elsewhere = Connecté sur une autre installation de zyv ; chacune s'autorise sous sa propre identité d'API, connectez donc aussi celle-ci
settings-integrations-librefm-intro = Connectez votre compte Libre.fm : autorisez zyv dans le navigateur et les morceaux écoutés y seront scrobblés une fois le seuil franchi
    .description = Comment fonctionne la connexion à Libre.fm
settings-integrations-listenbrainz-get-token = Obtenir un jeton
    .description = Ouvrir la page des paramètres ListenBrainz où figure votre jeton utilisateur
settings-integrations-listenbrainz-intro = Collez le jeton utilisateur de votre page de paramètres ListenBrainz ; les écoutes sont envoyées dès qu'une lecture franchit le seuil
    .description = Comment fonctionne la connexion à ListenBrainz
settings-integrations-listenbrainz-token-placeholder = Jeton
settings-integrations-listenbrainz-token-row = Jeton utilisateur
    .description = Le jeton utilisateur qui permet à zyv d'envoyer des écoutes à votre compte ListenBrainz
settings-integrations-love-favourites = Aimer les favoris
    .description = Aimer un morceau sur Last.fm quand vous le marquez comme favori, et retirer le coup de cœur quand vous le démarquez
settings-integrations-scrobble-connect = Connecter
    .description = Autoriser zyv dans le navigateur
settings-integrations-scrobble-disconnect = Déconnecter
    .description = Oublier le compte ; plus rien n'y est scrobblé
settings-integrations-scrobble-finish-connecting = Terminer la connexion
    .description = Terminer une fois zyv autorisé dans le navigateur
settings-integrations-scrobble-reconnect = Reconnecter
    .description = Autoriser à nouveau zyv dans le navigateur
settings-integrations-scrobble-status-checking = Vérification du jeton
settings-integrations-scrobble-status-confirming = Confirmation…
settings-integrations-scrobble-status-connected = Connecté en tant que { $username }
settings-integrations-scrobble-status-failed = La connexion a échoué : { $error }
settings-integrations-scrobble-status-invalid = { $service } a rejeté ce jeton
settings-integrations-scrobble-status-not-connected = Non connecté
settings-integrations-scrobble-status-rejected = { $service } a refusé la session ; connectez-vous à nouveau
settings-integrations-scrobble-status-requesting = Demande d'un jeton…
settings-integrations-scrobble-status-waiting = Autorisez zyv dans le navigateur, puis terminez la connexion
settings-integrations-scrobble-threshold = Seuil de scrobble
    .description = Quelle part d'un morceau doit être jouée avant qu'elle compte comme une écoute
settings-integrations-scrobble-tracks = Scrobbler les morceaux
    .description = Envoyer les morceaux que vous écoutez aux services connectés
settings-integrations-scrobble-working = En cours…
    .description = En attente de la réponse du service
settings-integrations-section-conversion = Conversion
    .description = Le programme ffmpeg utilisé pour convertir les morceaux
settings-integrations-section-discord = Discord Rich Presence
    .description = Montrer ce qui joue sur votre profil Discord
settings-integrations-section-lastfm = Last.fm
    .description = Scrobbling, coups de cœur et importations pour votre compte Last.fm
settings-integrations-section-librefm = Libre.fm
    .description = Scrobbling vers votre compte Libre.fm
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Écoutes envoyées à votre compte ListenBrainz
settings-integrations-section-scrobbling = Scrobbling
    .description = Si et quand les morceaux écoutés sont envoyés aux services connectés
settings-integrations-subsonic-connect = Connecter
    .description = Vérifier l'adresse du serveur et les identifiants, et lire la bibliothèque du serveur
settings-integrations-subsonic-credentials = Identifiants
    .description = Le compte sur le serveur ; le mot de passe est gardé dans accounts.json, jamais dans settings.json
settings-integrations-subsonic-name = Nom
    .description = Le nom de ce serveur dans zyv ; laissé vide, son nom d'hôte est utilisé
settings-integrations-subsonic-name-placeholder = Nom
settings-integrations-subsonic-new = Nouveau serveur
    .description = Un serveur qui n'a pas encore de nom ni d'adresse
settings-integrations-subsonic-password-placeholder = Mot de passe
settings-integrations-subsonic-remove = Retirer le serveur
    .description = Oublier ce serveur et retirer ses morceaux de la bibliothèque
settings-integrations-subsonic-server = Serveur
    .description = L'adresse du serveur Subsonic, comme https://music.example.com
settings-integrations-subsonic-status-failed = Impossible de joindre le serveur : { $error }
settings-integrations-subsonic-status-ok = Connecté à { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } morceau, dernière synchro le { $date }
        [many] { $n } morceaux, dernière synchro le { $date }
       *[other] { $n } morceaux, dernière synchro le { $date }
    }
settings-integrations-subsonic-sync-failed = La synchronisation a échoué : { $error }
settings-integrations-subsonic-sync-never = Jamais synchronisé
    .description = La bibliothèque de ce serveur n'a pas encore été lue
settings-integrations-subsonic-sync-now = Synchroniser maintenant
    .description = Demander au serveur ce qu'il contient et aligner la bibliothèque dessus ; les morceaux qu'il ne liste plus sont retirés
settings-integrations-subsonic-syncing = Synchronisation de l'album { $done } sur { $total }
    .description = L'avancement de la synchronisation avec le serveur
settings-integrations-subsonic-syncing-start = Synchronisation : demande de ses albums au serveur…
    .description = Affiché tant que le serveur énumère encore ses albums, avant d'en connaître le nombre
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Utiliser ce serveur
    .description = Lire sa bibliothèque et jouer depuis lui ; désactivé, ses morceaux restent cachés dans la bibliothèque
settings-integrations-subsonic-user-placeholder = Nom d'utilisateur
settings-keymap-clash = { $chord } sert aussi à { $other } ; un seul des deux se déclenchera
    .description = Affiché quand le raccourci enregistré est déjà associé à une autre commande
settings-keymap-not-bound = Non associé
    .description = Affiché pour une commande sans raccourci
settings-keymap-recording = Appuyez sur les touches
    .description = Affiché pendant que zyv attend le nouveau raccourci
settings-keymap-restore = Rétablir
    .description = Remettre cette commande sur ses touches d'origine
settings-keymap-restore-all = Rétablir tous les raccourcis
    .description = Remettre chaque commande sur ses touches d'origine, y compris celles qui n'ont plus de ligne dans cette version
settings-keymap-section-defaults = Valeurs d'origine
    .description = Rétablir les raccourcis d'origine, ou annuler la dernière réinitialisation
settings-keymap-undo = Annuler
    .description = Récupérer les raccourcis écartés par la dernière réinitialisation
settings-keymap-undo-last = Annuler la dernière réinitialisation
    .description = Récupérer les raccourcis écartés par la dernière réinitialisation, d'une ligne ou de toutes
settings-library-acoustic-all-described = Les { $total } morceaux sont tous décrits par { $label }
    .description = Affiché quand chaque morceau a une description acoustique
settings-library-acoustic-auto = Décrire les nouveaux fichiers
    .description = Décrire les fichiers dès qu'ils rejoignent la bibliothèque
settings-library-acoustic-enable = Décrire le son des morceaux
    .description = Déterminer le son de chaque morceau, pour trouver les morceaux similaires et les mélanger ensemble
settings-library-acoustic-extractor = Extracteur
    .description = Quel extracteur décrit les morceaux : l'extracteur intégré rapide ou un modèle téléchargé
settings-library-acoustic-extractor-model = Modèle
    .description = Décrire les morceaux avec le modèle téléchargé choisi
settings-library-acoustic-fallback = Analyse
    .description = Affiché à la place du nom de l'extracteur quand il n'en a pas
settings-library-acoustic-partial = { $label } a décrit { $done } morceaux sur { $total }
    .description = Affiché tant que certains morceaux n'ont pas de description acoustique
settings-library-acoustic-progress = { $running } en est à { $done } sur { $total }
    .description = L'avancement de la passe acoustique
settings-library-acoustic-progress-start = { $running } : recherche de ce qui manque…
    .description = Affiché pendant que la passe acoustique compte les morceaux qu'il lui reste à décrire
settings-library-acoustic-save = Enregistrer les descriptions
    .description = Où vont les descriptions : la base de données de la bibliothèque ou les tags des fichiers
settings-library-add-folder = Dossier…
    .description = Ajouter un dossier de musique à la bibliothèque
settings-library-add-subsonic = Serveur Subsonic…
    .description = Ajouter un serveur Subsonic à la bibliothèque
settings-library-col-source = Source
    .description = L'en-tête de la colonne des sources
settings-library-duplicates = Doublons…
    .description = Trouver les morceaux présents plus d'une fois dans la bibliothèque
settings-library-embed-button = Intégrer les métadonnées stockées…
    .description = Ouvrir la fenêtre qui écrit les métadonnées stockées dans les fichiers
settings-library-exclude-col = Exclu
settings-library-exclude-intro = Les fichiers et dossiers qui correspondent à ces motifs restent hors de la bibliothèque. Un motif sans barre oblique correspond à un nom n'importe où ; un motif avec barre oblique se compare à partir du haut de chaque dossier source. La casse est ignorée, et un dossier correspondant est ignoré en entier.
    .description = Ce que font les motifs d'exclusion et comment ils correspondent
settings-library-exclude-invalid = Impossible de lire ce motif : { $reason }
    .description = Affiché quand un motif d'exclusion ne peut pas être lu
settings-library-exclude-none = Rien d'exclu
settings-library-exclude-nudge = Réanalysez pour appliquer les motifs modifiés
    .description = Affiché dès que les motifs d'exclusion diffèrent de ceux à l'ouverture de la page
settings-library-exclude-placeholder = *.tmp ou Live/**
settings-library-folder-col-albums = Albums
    .description = L'en-tête de la colonne des albums
settings-library-folder-col-size = Taille
    .description = L'en-tête de la colonne des tailles
settings-library-folder-col-tracks = Morceaux
    .description = L'en-tête de la colonne des morceaux
settings-library-folders-intro = Les dossiers et serveurs dont zyv lit la musique
    .description = Ce que contient la liste des sources
settings-library-genre-separator-nudge = Réanalysez pour séparer les genres déjà dans la bibliothèque
    .description = Affiché dès que la séparation des genres diffère de celle à l'ouverture de la page
settings-library-merge-case = Fusionner les variantes de casse
    .description = Traiter les noms qui ne diffèrent que par les majuscules comme un seul artiste, album ou genre
settings-library-no-sources = Aucune source pour l'instant
    .description = Affiché quand la bibliothèque n'a encore ni dossier ni serveur
settings-library-portal-hint = Pour donner plutôt un accès direct à zyv, lancez cette commande, redémarrez zyv et ajoutez à nouveau le dossier :
settings-library-portal-note = Un dossier choisi via le portail peut réapparaître sous un nouveau chemin dans une autre session, et les changements à l'intérieur peuvent passer inaperçus.
settings-library-portal-title = zyv accède à ce dossier via le portail de fichiers
settings-library-repair-tags = Réparer les tags…
    .description = Ouvrir la fenêtre de réparation des tags pour corriger les tags abîmés ou mal encodés
settings-library-section-sources = Sources
    .description = Les dossiers et serveurs que lit la bibliothèque
settings-library-section-stored-metadata = Métadonnées stockées
    .description = Réécrire dans les fichiers ce que stocke la bibliothèque
settings-library-section-tempo = Analyse du tempo
    .description = Mesurer le tempo des morceaux qui n'en ont pas dans leurs tags
settings-library-source-off = Désactivée
settings-library-source-on = Activée
settings-library-source-synced = Synchronisée le { $date }
    .description = Quand la source a été synchronisée pour la dernière fois
settings-library-split-genres = Séparer les genres aux virgules et aux barres obliques
    .description = Séparer les tags de genre comme « Rock/Pop » ou « Jazz, Soul » en genres distincts
settings-library-subsonic-add-note = Fonctionne avec Navidrome, Airsonic, gonic et tout autre serveur qui parle l'API Subsonic
settings-library-subsonic-add-title = Ajouter un serveur Subsonic
settings-library-tempo-auto = Chronométrer les nouveaux fichiers
    .description = Mesurer le tempo des fichiers dès qu'ils rejoignent la bibliothèque
settings-library-tempo-enable = Mesurer le tempo
    .description = Mesurer le tempo des morceaux dont les tags n'en donnent pas
settings-library-tempo-progress = Chronométrage de { $done } sur { $total }
    .description = L'avancement de la passe de tempo
settings-library-tempo-progress-start = Chronométrage : recherche de ce qui manque…
    .description = Affiché pendant que la passe de tempo compte les morceaux qu'il lui reste à chronométrer
settings-library-tempo-refused = . Impossibles à chronométrer : { $count }
    .description = Morceaux que la passe de tempo n'a pas pu mesurer
settings-library-tempo-retry = Réessayer les refusés
    .description = Retenter les morceaux qui n'ont pas pu être chronométrés
settings-library-tempo-status-measured = Les { $total } morceaux ont un tempo ; { $measured } ont été mesurés
settings-library-tempo-status-measured-some = { $covered } morceaux sur { $total } ont un tempo ; { $measured } ont été mesurés
settings-library-tempo-status-none = Aucun des { $total } morceaux n'a encore de tempo
settings-library-tempo-status-partial = { $covered } morceaux sur { $total } ont un tempo ({ $measured } mesurés) ; reste à chronométrer : { $missing }
settings-library-tempo-status-tagged = Les { $total } morceaux ont un tempo issu de leurs tags
settings-library-tempo-status-tagged-some = { $covered } morceaux sur { $total } ont un tempo issu de leurs tags
settings-library-unreachable-tip = Ce dossier est inaccessible pour le moment
settings-library-watch-folders = Surveiller les dossiers
    .description = Prendre en compte les changements dans les dossiers de la bibliothèque au fur et à mesure
    .keywords = inotify surveiller réanalyse automatique
settings-library-watch-over-budget = Désactivé : cette bibliothèque couvre { $folders } dossiers et chacun demande une surveillance de fichiers Linux, plus que les { $budget } que l’application prendra sur le quota partagé du système. Relancez l’analyse à la main pour prendre en compte les changements
settings-library-write-stored = Écrire ce qui est stocké dans les fichiers
    .description = Intégrer dans les fichiers eux-mêmes les paroles, gains et descriptions que stocke la bibliothèque
settings-show-readings = Afficher les lectures latines
    .description = Afficher la lecture romanisée sous les noms japonais, chinois et coréens
settings-mcp-client-config = Configuration du client
    .description = À coller dans la liste de serveurs d'un client MCP (Claude Code, Claude Desktop ou un autre) pour qu'il interroge zyv sur la bibliothèque, ce qui joue et le transport. zyv doit être lancé ; les outils passent par son socket de contrôle
settings-mcp-enable = Activer le serveur MCP
    .description = Répondre aux appels d'outils des clients MCP connectés. Le proxy le vérifie à chaque appel : tant que c'est désactivé, les clients sont refusés avec le motif ; la configuration ci-dessous peut se faire dans les deux cas
settings-mcp-plugins = Laisser les clients MCP utiliser les plugins
    .description = Laisser les clients connectés parcourir et interroger les plugins et lancer les actions qu'ils déclarent. Ce que répond un plugin parvient tel quel au modèle, et une action agit sur le service du plugin comme si vous la choisissiez dans un menu. Chaque action lancée par un client affiche une notification
settings-mlmodels-checking = Vérification…
    .description = Affiché pendant que zyv vérifie le fichier de modèle choisi
settings-mlmodels-choose-file = Choisir un fichier
    .description = Choisir un fichier de poids de modèle sur le disque
settings-mlmodels-custom-description-empty = Indiquez à zyv votre propre point de contrôle PANNs CNN10, au format safetensors. Il est lu sur place et nommé d'après son empreinte, si bien qu'un second point de contrôle décrit la bibliothèque séparément au lieu de reprendre les coordonnées du premier
settings-mlmodels-download-failed = Impossible de télécharger { $label } : { $reason }
settings-mlmodels-downloading = Téléchargement de { $label } : { $done } sur { $total }
    .description = L'avancement du téléchargement du modèle
settings-mlmodels-stopping = Arrêt du téléchargement de { $label }…
    .description = Affiché pendant que le téléchargement du modèle s'interrompt
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = Impossible de télécharger le dictionnaire : { $reason }
settings-dictionary-downloading = Téléchargement du dictionnaire : { $done } sur { $total }
    .description = L'avancement du téléchargement du dictionnaire
settings-dictionary-heading = Romanisation
settings-dictionary-not-offered = . Non proposé au téléchargement dans cette version.
settings-dictionary-stopping = Arrêt du téléchargement…
    .description = Affiché pendant que le téléchargement du dictionnaire s'interrompt
settings-mlmodels-fallback-model = modèle
    .description = Utilisé à la place du nom d'un modèle qui n'en a pas
settings-mlmodels-fallback-the-model = Le modèle
    .description = Utilisé en début de phrase à la place du nom d'un modèle qui n'en a pas
settings-mlmodels-kind-custom = Personnalisé
    .description = Un modèle chargé depuis un fichier que vous avez choisi
settings-mlmodels-kind-recommended = Recommandé
    .description = Le modèle que zyv conseille pour cette tâche
settings-mlmodels-pass-stopped = La dernière passe s'est arrêtée : { $reason }
    .description = Affiché quand la dernière passe d'analyse s'est terminée trop tôt
settings-mlmodels-weights-file = Fichier de poids
    .description = Le fichier de poids d'un modèle personnalisé
settings-playback-continuation-continue = Continuer
    .description = À la fin de la file d'attente, poursuivre la liste d'où elle est partie, puis le reste de la bibliothèque
settings-playback-continuation-off = Désactivé
    .description = À la fin de la file d'attente, la lecture s'arrête
settings-playback-continuation-weighted = Pondéré
    .description = À la fin de la file d'attente, puiser dans toute la bibliothèque, les morceaux jamais écoutés d'abord, ceux entendus récemment en dernier
settings-playback-keep-playing = Continuer la lecture
    .description = Ce qui joue une fois la file d'attente épuisée
settings-playback-live-buffer = Tampon du direct
    .description = Jusqu'où un flux en direct est conservé, pour pouvoir le mettre en pause et revenir en arrière.
    .keywords = flux radio latence direct
settings-playback-live-buffer-memory = Utilise environ { $low } à { $high } de mémoire.
    .description = La mémoire que prend le tampon du direct aux débits de flux habituels
settings-playback-live-buffer-playing = { $size } pour le flux en cours.
    .description = La mémoire que prend le tampon du direct pour le flux en cours
settings-playback-live-buffer-cap = Jamais plus de { $cap }.
    .description = Le maximum de mémoire que prend le tampon du direct
settings-playback-capture-album = Album des captures
    .description = Le tag d'album écrit dans les morceaux enregistrés ; %station% y met le nom de la station, et un champ vide n'écrit aucun album
settings-playback-capture-buffer-title = Le tampon du direct est plus court que la plupart des morceaux
settings-playback-capture-buffer-note = Le tampon du direct contient { $buffer }, les morceaux plus longs sont donc enregistrés tronqués. { $default } suffit pour la plupart des morceaux
settings-playback-capture-album-placeholder = Laisser vide
settings-playback-capture-choose = Choisir un dossier…
    .description = Choisir le dossier où vont les morceaux enregistrés
settings-playback-capture-enable = Enregistrer les morceaux des sources en flux
    .description = Enregistrer chaque morceau joué depuis une station ou un flux dans son propre fichier
settings-playback-capture-caveat = Les morceaux sont découpés là où le titre du flux change, si bien que le début ou la fin d'un morceau peut être coupé quand la station envoie ses titres en retard
    .description = Pourquoi un morceau enregistré peut commencer ou finir un peu décalé
settings-playback-capture-folder = Dossier de capture
    .description = Le dossier où vont les morceaux enregistrés
settings-playback-capture-library = Ajouter à la bibliothèque
    .description = Faire du dossier de capture une source de la bibliothèque, pour que les morceaux enregistrés apparaissent avec les autres. Désactivé, ils sont retirés de la bibliothèque, pas du disque.
settings-playback-capture-library-held = Le dossier de capture se trouve dans { $source }, les morceaux enregistrés rejoignent donc la bibliothèque de toute façon
    .description = Affiché quand un dossier de la bibliothèque contient déjà le dossier de capture
settings-playback-capture-pattern = Noms des captures
    .description = Comment les morceaux enregistrés sont nommés et classés dans des dossiers
settings-playback-capture-pattern-date = %date% est le jour où le morceau a été enregistré
    .description = Ce que désigne l'espace réservé de la date
settings-playback-capture-pattern-preview = Aperçu : { $name }
    .description = Le nom qu'aurait un morceau enregistré maintenant
settings-playback-capture-pattern-station = %station% est le nom de la station
    .description = Ce que désigne l'espace réservé de la station
settings-playback-capture-pattern-source = %source% est le nom que le flux se donne
    .description = Ce que désigne l'espace réservé de la source
settings-playback-section-capture = Capture
    .description = L'enregistrement des morceaux joués depuis des sources en flux
settings-playback-play-order = Ordre de lecture
    .description = L'ordre dans lequel joue la file d'attente
settings-playback-rating-scale = Échelle de notation
    .description = Comment les notes s'affichent et se saisissent
settings-playback-rating-scale-numeric = 0–10
    .description = Noter de 0 à 10
settings-playback-rating-scale-stars = Étoiles
    .description = Noter avec cinq étoiles, par demi-étoile
settings-playback-restore-last-session = Restaurer la dernière session
    .description = Démarrer avec la file d'attente et la position où vous vous étiez arrêté
settings-playback-section-queue = File d'attente
    .description = Comment joue la file d'attente et ce qui la suit
settings-playback-section-streaming = Flux
    .description = Mise en tampon des flux en direct
settings-playback-section-ratings = Notes
    .description = Comment les notes s'affichent et se saisissent
settings-playback-section-stepping = Pas
    .description = De combien les commandes de pas déplacent la position de lecture
settings-playback-step = Taille du pas
    .description = De combien un pas déplace la position de lecture
settings-playback-step-preview = Aperçu du pas
    .description = Ce qui joue après chaque pas, pour entendre où vous êtes arrivé
settings-playback-section-startup = Démarrage
    .description = Ce qui se passe au démarrage de zyv
settings-playback-shuffle-random = Au hasard
    .description = Mélanger dans un ordre purement aléatoire
settings-playback-shuffle-similar = Similaire
    .description = Mélanger pour que chaque morceau mène à un morceau qui lui ressemble
settings-playback-unrated-dots = Points des non notés
    .description = Afficher des points pâles là où un morceau n'a pas encore de note
settings-plugins-enable = Activer les plugins
    .description = Laisser tourner les plugins du dossier des plugins. Chacun a encore son propre interrupteur ci-dessous et tourne comme un programme sur cet ordinateur avec vos droits
settings-plugins-intro = Les plugins ajoutent des sources, des paroles et des actions de menu. Chacun tourne comme un programme à part ; n'en activez un que si vous lui faites confiance
    .description = Ce que sont les plugins et ce qu'ils peuvent faire
settings-plugins-reveal = Afficher le dossier
    .description = Ouvrir le dossier des plugins dans le gestionnaire de fichiers
settings-plugins-guide = Guide des plugins
    .description = Ouvrir dans le navigateur le guide d'écriture de plugins
settings-plugins-empty = Aucun plugin pour l'instant. Déposez le dossier d'un plugin dans le dossier des plugins
settings-plugins-standing-missing = Manquant
    .description = Le dossier du plugin a disparu du dossier des plugins
settings-plugins-standing-failed = En échec
settings-plugins-standing-changed = Modifié sur le disque
    .description = Les fichiers du plugin ont changé depuis son activation ; il attend votre approbation
settings-plugins-standing-stopped = Arrêté après des plantages répétés
    .description = zyv a arrêté le plugin après plusieurs plantages
settings-plugins-standing-needs = Nécessite { $programs }
    .description = Le plugin nécessite des programmes qui ne sont pas installés
settings-plugins-failed-title = Ce plugin ne peut pas tourner
settings-plugins-sync-failed = La dernière synchronisation a échoué
settings-plugins-scrobble = Scrobbler les écoutes
    .description = Envoyer à vos services de scrobbling ce que joue ce plugin. Proposé parce que le plugin le demande
settings-plugins-favourites = Synchroniser les favoris
    .description = Refléter les favoris sur le service du plugin
settings-plugins-lookup = Rechercher les morceaux avec
    .description = Quel plugin répond quand vous recherchez un morceau
settings-plugins-lookup-ask = Demander
    .description = Demander à chaque fois quel plugin utiliser
settings-plugins-lyrics = Paroles
    .description = Demander à ce plugin les paroles de ses morceaux avant les fournisseurs de paroles. Proposé parce que le plugin en fournit
settings-plugins-developer = Mode développeur : jusqu'à ce que zyv quitte, toute modification du dossier de ce plugin est approuvée d'office et le redémarre. Une modification de ce que déclare son manifeste le désactive quand même
    .description = Approuver d'office chaque modification du dossier de ce plugin tant que zyv tourne
settings-plugins-synced = Collections synchronisées
    .description = Les collections du plugin maintenues au diapason de la bibliothèque
settings-plugins-synced-none = Rien de synchronisé pour l'instant. Activez la synchronisation d'une collection dans le navigateur de sources du plugin
settings-plugins-sync-now = Synchroniser maintenant
    .description = Redemander maintenant ses collections au plugin
settings-plugins-library = Dans la bibliothèque
    .description = Quels morceaux du plugin rejoignent la bibliothèque
settings-plugins-library-all = Tous ses morceaux
    .description = Chaque morceau que propose le plugin rejoint la bibliothèque
settings-plugins-library-saved = Ajoutés un par un
    .description = Seuls les morceaux que vous ajoutez rejoignent la bibliothèque
settings-plugins-show-in-library = Afficher dans la bibliothèque
    .description = Afficher les morceaux de ce plugin dans les panneaux de bibliothèque
settings-plugins-card-title = Activer « { $name } » ?
settings-plugins-card-runs = Il tourne comme un programme sur cet ordinateur avec vos droits. zyv ne l'isole pas dans un bac à sable.
    .description = Ce que signifie faire tourner un plugin
settings-plugins-card-source = Ajoute { $label } comme source : zyv la parcourt, la recherche, la synchronise et la lit via le plugin.
    .description = Ce que le plugin ajoute comme source
settings-plugins-card-scrobbles = Demande à scrobbler ce qu'il joue.
    .description = Le plugin demande à scrobbler
settings-plugins-card-favourites = Peut mettre ses morceaux en favori sur son service une fois Synchroniser les favoris activé.
    .description = Le plugin peut synchroniser les favoris
settings-plugins-card-lyrics = Propose des paroles pour ses morceaux. zyv ne les demande qu'une fois activées.
    .description = Le plugin propose des paroles
settings-plugins-card-actions = Ajoute aux menus de zyv : { $actions }
    .description = Les actions de menu qu'ajoute le plugin
settings-plugins-card-program-found = Utilise { $program }, trouvé sur cet ordinateur.
    .description = Un programme qu'utilise le plugin, trouvé sur cet ordinateur
settings-plugins-card-program-missing = Utilise { $program }, absent du PATH de cet ordinateur.
    .description = Un programme qu'utilise le plugin et qui n'est pas installé
settings-plugins-card-changed = Modifié depuis votre dernière activation :
    .description = La liste de ce qui a changé depuis la dernière activation du plugin
settings-plugins-card-unchanged = Le manifeste est le même que la dernière fois. D'autres fichiers du dossier ont changé.
    .description = Affiché quand seuls des fichiers autres que le manifeste ont changé
settings-plugins-change-capability-added = Nouvelle capacité : { $name }
    .description = Une capacité que le plugin demande désormais
settings-plugins-change-capability-removed = Capacité abandonnée : { $name }
    .description = Une capacité que le plugin ne demande plus
settings-plugins-change-program = Nouveau programme : { $program }
    .description = Un programme que le plugin utilise désormais
settings-plugins-change-scrobble-on = Demande désormais à scrobbler
settings-plugins-change-scrobble-off = Ne demande plus à scrobbler
settings-plugins-change-entry = Démarre d'une autre façon
    .description = Le plugin démarre désormais autrement
settings-plugins-change-action-added = Nouvelle action : { $label }
    .description = Une action de menu que le plugin ajoute désormais
settings-plugins-change-action-changed = Action modifiée : { $label }
    .description = Une action de menu que le plugin a modifiée
settings-plugins-switch-on = Activer
settings-plugins-remove-title = Retirer « { $name } » ?
settings-plugins-remove-body = Ses morceaux, collections synchronisées et paramètres disparaissent. Son dossier reste dans le dossier des plugins : supprimez-le là pour qu'il ne s'affiche plus ici.
settings-plugins-remove-body-missing = Ses morceaux, collections synchronisées et paramètres disparaissent. Son dossier a déjà disparu du dossier des plugins, il ne s'affichera donc plus ici.
    .description = Ce que fait le retrait d'un plugin dont le dossier a disparu
settings-providers-acoustid = AcoustID
    .description = Identifier les morceaux par leur empreinte audio
settings-providers-acoustid-key = Clé AcoustID
    .description = Votre clé d'application AcoustID, nécessaire pour les recherches par empreinte
settings-providers-acoustid-key-hint = Obtenez une clé gratuite sur acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Clé d'application
settings-providers-artist = Last.fm
    .description = Récupérer les photos et biographies d'artistes sur Last.fm
settings-providers-deezer = Deezer
    .description = Récupérer les pochettes et photos d'artistes sur Deezer
settings-providers-itunes = iTunes
    .description = Récupérer les pochettes sur l'iTunes Store
settings-providers-lastfm-art = Last.fm
    .description = Récupérer les pochettes sur Last.fm
settings-providers-lrclib = LRCLIB
    .description = Récupérer des paroles synchronisées et simples sur LRCLIB
settings-providers-lyrics-intro = Les paroles ne sont cherchées en ligne que pour les morceaux qui n'en ont pas
    .description = À quoi servent les fournisseurs de paroles
settings-providers-musicbrainz = MusicBrainz
    .description = Rechercher tags et parutions sur MusicBrainz
settings-providers-save-lyrics = Enregistrer les paroles récupérées
    .description = Où sont gardées les paroles récupérées en ligne
settings-providers-save-lyrics-data-folder = Dossier de données
    .description = Garder les paroles récupérées dans le dossier de données de zyv
settings-providers-save-lyrics-sidecar = Fichier annexe
    .description = Enregistrer les paroles récupérées dans un fichier .lrc à côté du morceau
settings-providers-save-lyrics-tag = Tag
    .description = Écrire les paroles récupérées dans les tags du morceau
settings-providers-section-artist = Artiste
    .description = D'où viennent les photos et biographies d'artistes
settings-providers-section-cover-art = Pochettes
    .description = D'où viennent les pochettes manquantes
settings-providers-section-lyrics = Paroles
    .description = D'où viennent les paroles manquantes
settings-providers-section-metadata = Métadonnées
    .description = D'où viennent les recherches de tags
settings-shader-backdrop-all-windows = Toutes les fenêtres
    .description = Dessiner aussi le shader d'arrière-plan derrière les fenêtres secondaires
settings-shader-backdrop-enabled = Shader d'arrière-plan
    .description = Faire tourner un shader WGSL réactif à la musique sur l'arrière-plan de pochette, sous chaque panneau. Il fait partie de l'espace de travail et voyage donc avec le style
settings-shader-backdrop-fallback-name = Arrière-plan
    .description = Nom du shader d'arrière-plan quand il n'en a pas
settings-shader-backdrop-run-idle = Tourner à l'arrêt
    .description = Garder le shader d'arrière-plan en mouvement quand rien ne joue
settings-shader-compile-error-title = Ce shader n'a pas compilé
settings-shader-legacy-note = Sans liaison, le pool remplit les emplacements dans son propre ordre : le premier signal dans l'emplacement 0, le deuxième dans l'emplacement 1, et ainsi de suite. La première liaison que vous ajoutez prend en charge toute la correspondance.
settings-shader-overlay-enabled = Shader de surimpression
    .description = Faire tourner un shader WGSL réactif à la musique sur toute la fenêtre. Seuls les shaders qui laissent l'application utilisable en dessous sont proposés
settings-shader-scene-covers-window = Ce shader est une scène : il recouvre la fenêtre au lieu de dessiner par-dessus. Il provient d'un paquet ou d'une ancienne configuration ; la liste ci-dessus ne propose que des shaders qui laissent l'application utilisable.
    .description = Affiché quand le shader de surimpression choisi est une scène
settings-shader-screen-all-windows = Toutes les fenêtres
    .description = Dessiner aussi le shader de surimpression sur les fenêtres secondaires
settings-shader-screen-fallback-name = Écran
    .description = Nom du shader de surimpression quand il n'en a pas
settings-shader-screen-run-idle = Tourner à l'arrêt
    .description = Garder le shader de surimpression en mouvement quand rien ne joue
settings-shader-section-backdrop = Shader d'arrière-plan
    .description = Un shader dessiné derrière les panneaux
settings-shader-section-overlay = Shader de surimpression
    .description = Un shader dessiné sur toute la fenêtre
settings-shader-signals-block = Signaux
    .description = Quel signal commun lit chacun des seize emplacements du shader
settings-shader-slots-block = Emplacements
    .description = Chaque emplacement tel que le shader le reçoit ; les emplacements sans liaison sont des boutons réglés à la main
settings-sources-section-stations = Stations
    .description = Les stations de radio enregistrées dans la bibliothèque
settings-sources-stations-find = Trouver des stations
    .description = Ouvrir l'annuaire des stations pour en chercher
settings-sources-stations-import = Importer…
    .description = Ajouter des stations depuis un fichier M3U, PLS ou XSPF
settings-sources-stations-intro = Les stations de radio internet que vous avez enregistrées. Trouvez-en d'autres dans l'annuaire, ou importez un fichier de liste de lecture
    .description = Ce que contient la liste des stations
settings-sources-stations-name-placeholder = Nom (facultatif)
settings-sources-stations-none = Aucune station pour l'instant
settings-sources-stations-url-placeholder = URL du flux
settings-storage-artist-images = Images d'artistes
    .description = Photos d'artistes téléchargées
settings-storage-catalog = Catalogue
    .description = La base de données de la bibliothèque : morceaux, albums et artistes
settings-storage-cover-thumbnails = Miniatures de pochettes
    .description = Pochettes réduites gardées pour un affichage rapide
settings-storage-listening-history = Historique d'écoute
    .description = La trace de chaque écoute
settings-storage-logs = Journaux
    .description = Les fichiers journaux de diagnostic
settings-storage-looks-layouts = Styles et dispositions
    .description = Espaces de travail, dispositions, palettes et préréglages enregistrés
settings-storage-lyrics = Paroles
    .description = Paroles récupérées en ligne et gardées dans le dossier de données
settings-storage-measured-tempos = Tempos mesurés
    .description = Tempos mesurés par la passe de tempo
settings-storage-model-fallback-this = Ce modèle
    .description = Utilisé à la place du nom d'un modèle qui n'en a pas
settings-storage-model-known = { $name }, { $values } valeurs par morceau. Effacer libère l’espace, et retrouver les descriptions demande un passage complet sur la bibliothèque
settings-storage-model-left-over = { $values } valeurs par morceau. Rien dans cette version n’écrit ce modèle : ce sont les restes d’un modèle renommé ou abandonné, et les effacer ne retire rien d’utile à la bibliothèque
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = La quantité de musique indexée par la bibliothèque
settings-storage-model-weights = Poids des modèles
    .description = Fichiers de modèles téléchargés
settings-storage-models-empty = Modèles
settings-storage-music-files = Fichiers musicaux
    .description = Les fichiers musicaux indexés par la bibliothèque
settings-storage-none = Aucun
settings-storage-playlists-history = Listes de lecture et historique
    .description = Les listes de lecture et l'historique d'écoute
settings-storage-reclaimable = Espace récupérable
    .description = L'espace que la base de données de la bibliothèque peut rendre une fois compactée
settings-storage-section-acoustic = Descriptions acoustiques
    .description = Les descriptions acoustiques stockées, par modèle
settings-storage-section-app-data = Données de l'application
    .description = Paramètres, styles et listes de lecture
settings-storage-section-caches = Caches
    .description = Téléchargements que zyv peut refaire
settings-storage-section-diagnostics = Diagnostic
    .description = Les journaux que zyv écrit pendant qu'il tourne
settings-storage-section-library = Bibliothèque
    .description = La musique et la base de données de la bibliothèque
settings-storage-section-tempo = Tempo
    .description = Les tempos mesurés par la passe de tempo
settings-storage-vectors = Vecteurs
    .description = Les descriptions acoustiques stockées dans la base de données de la bibliothèque
settings-storage-waveforms = Formes d'onde
    .description = Aperçus de forme d'onde dessinés pour la barre de lecture
settings-workspace-card-author = Auteur
    .description = Qui a créé cet espace de travail
settings-workspace-card-author-placeholder = Qui l'a créé
settings-workspace-card-created = Créé le { $date }
    .description = Quand l'espace de travail a été créé
settings-workspace-card-created-updated = Créé le { $created }, mis à jour le { $updated }
    .description = Quand l'espace de travail a été créé et mis à jour pour la dernière fois
settings-workspace-card-description = Description
settings-workspace-card-description-placeholder = Ce que recherche ce style
settings-workspace-card-empty = Cet espace de travail n'a pas de fiche
settings-workspace-card-hint = La fiche est enregistrée dans le fichier, donc toute personne avec qui vous partagez ce style la voit
settings-workspace-card-license = Licence
    .description = La licence sous laquelle l'espace de travail est partagé
settings-workspace-card-license-placeholder = Les conditions de partage
settings-workspace-card-save = Enregistrer la fiche
    .description = Enregistrer les informations de la fiche avec l'espace de travail
settings-workspace-card-updated = Mis à jour le { $date }
    .description = Quand l'espace de travail a été mis à jour pour la dernière fois
settings-workspace-card-version = Version
    .description = La version de l'espace de travail
settings-workspace-card-version-placeholder = Votre propre version, quelle que soit votre façon de compter
settings-workspace-card-website = Site web
    .description = Où en savoir plus sur l'espace de travail
settings-workspace-card-website-placeholder = Où il se trouve
settings-workspace-composition-closed = La fenêtre de l'espace de travail est fermée
    .description = Affiché quand aucune fenêtre d'espace de travail ne permet d'en montrer la disposition
settings-workspace-composition-hint = Les panneaux de la fenêtre tels qu'ils sont agencés en divisions et groupes d'onglets ; les flèches réordonnent une ligne parmi ses voisines, le cadenas fixe un panneau en place, et l'engrenage ouvre ses réglages
settings-workspace-empty = Aucun espace de travail pour l'instant
settings-workspace-global-presets-empty = Aucun préréglage global pour l'instant
settings-workspace-global-presets-hint = Préréglages de panneau enregistrés comme globaux. Chaque espace de travail les liste, et leurs shaders voyagent avec eux
settings-workspace-hint = Un espace de travail est un style complet : dispositions, palette, apparence. En appliquer un remplace les trois
settings-workspace-layout-name-placeholder = Nom de la disposition
settings-workspace-layouts-empty = Aucune disposition pour l'instant
settings-workspace-layouts-hint = Principale et mini sont les deux entre lesquelles bascule le bouton de mini-lecteur de la barre de menus
settings-workspace-name-placeholder = Nom de l'espace de travail
settings-workspace-panel-preset-unknown-kind = Panneau inconnu
settings-workspace-panel-presets-empty = Aucun préréglage de panneau pour l'instant
settings-workspace-panel-presets-hint-after = dans le menu de n'importe quel panneau. Ils n'appartiennent qu'à cet espace de travail ; un autre espace de travail ne les aura pas.
settings-workspace-panel-presets-hint-before = Un panneau configuré chacun, enregistré depuis le menu propre d'un panneau et rajouté depuis
settings-workspace-role-mini = Mini
    .description = La disposition du mini-lecteur
settings-workspace-role-primary = Principale
    .description = La disposition de la fenêtre principale
settings-workspace-section-composition = Composition
    .description = Comment est construite la disposition de la fenêtre ouverte
settings-workspace-section-global-presets = Préréglages globaux
    .description = Préréglages de panneau listés par chaque espace de travail
settings-workspace-section-layouts = Dispositions
    .description = Les dispositions enregistrées dans cet espace de travail
settings-workspace-section-panel-presets = Préréglages de panneau
    .description = Préréglages de panneau enregistrés dans cet espace de travail
settings-workspace-section-workspaces = Espaces de travail
    .description = Les espaces de travail entre lesquels vous pouvez basculer
settings-workspace-tree-empty-slot = Emplacement vide
    .description = Un endroit de la disposition sans panneau pour l'instant
settings-workspace-tree-split-column = Division, empilée
    .description = Panneaux empilés l'un au-dessus de l'autre
settings-workspace-tree-split-row = Division, côte à côte
    .description = Panneaux côte à côte
settings-workspace-tree-tabs = Onglets
    .description = Panneaux partageant un même endroit sous forme d'onglets
settings-development-experimental-panels = Panneaux expérimentaux
    .description = Afficher dans le menu Panneaux et le lanceur les panneaux encore en construction
settings-development-section-features = Fonctions
    .description = Interrupteurs des fonctions encore en développement
settings-acoustic-analysis-heading = Analyse acoustique
settings-analyze-nothing-scanned = Rien d'analysé pour l'instant
    .description = Affiché quand la bibliothèque ne contient aucun morceau à analyser
settings-common-active = Actif
    .description = Celui qui est utilisé en ce moment
settings-common-add = Ajouter
    .description = Ajouter une nouvelle entrée
settings-common-analyze-missing =
    { $total ->
        [one] Analyser { $total } manquant
        [many] Analyser { $total } manquants
       *[other] Analyser { $total } manquants
    }
    .description = Décrire les morceaux qui n'ont pas encore de description acoustique
settings-common-built-in = Intégré
    .description = Utiliser l'extracteur fourni avec zyv
settings-common-cancel = Annuler
    .description = Fermer sans enregistrer les modifications
settings-common-clear = Effacer
    .description = Supprimer ce qui est stocké ici
settings-common-copy = Copier
    .description = Copier dans le presse-papiers
settings-common-database = Base de données
    .description = Garder seulement dans la base de données de la bibliothèque
settings-common-delete = Supprimer
    .description = Supprimer les fichiers téléchargés
settings-common-done = Terminé
    .description = Enregistrer les modifications et fermer
settings-common-download = Télécharger
    .description = Le télécharger maintenant
settings-common-program-folders = Dossiers de programmes
    .description = Dossiers supplémentaires où chercher les programmes auxiliaires comme ffmpeg, séparés par des deux-points
settings-common-remove = Retirer
    .description = Retirer cette entrée
settings-common-rescan = Réanalyser
    .description = Chercher à nouveau ce qui a changé
settings-common-reveal = Afficher
    .description = L'afficher dans le gestionnaire de fichiers
settings-common-stop = Arrêter
    .description = Arrêter la passe en cours ; ce qu'elle a déjà fait est conservé
settings-common-stopping = Arrêt…
    .description = Affiché pendant que la passe en cours s'interrompt
settings-common-tags = Tags
    .description = L'écrire dans les tags des fichiers
settings-common-tracks-count =
    { $count ->
        [one] { $count } morceau
        [many] { $count } morceaux
       *[other] { $count } morceaux
    }
settings-common-use = Utiliser
    .description = En faire celui qui est utilisé
settings-confirm-apply-body = Cela remplace vos dispositions, votre palette et votre apparence par celles de l'espace de travail.
settings-confirm-apply-imported-body = Il est enregistré dans vos espaces de travail. L'appliquer maintenant remplace vos dispositions, votre palette et votre apparence par les siennes.
settings-confirm-clear = Effacer
settings-confirm-clear-embeddings-body = Les descriptions faites par ce modèle sont supprimées de la bibliothèque. Le mélange par morceaux similaires en a besoin jusqu'à la prochaine passe
settings-confirm-clear-embeddings-title = Effacer ce que « { $model } » a décrit ?
settings-confirm-clear-measured-bpm-body = Les tempos mesurés par la passe de tempo sont supprimés. Les tempos lus dans les tags des fichiers restent
settings-confirm-clear-measured-bpm-title = Effacer les tempos mesurés ?
settings-confirm-overwrite-workspace-body = Cela remplace l'espace de travail enregistré par l'état actuel.
settings-confirm-overwrite-workspace-title = Écraser l'espace de travail « { $name } » ?
settings-confirm-remove-subsonic-body = Ses morceaux quittent la bibliothèque et ses identifiants sont oubliés. Le serveur lui-même n'est pas touché
settings-confirm-remove-subsonic-title = Retirer « { $name } » ?
settings-sidebar-data-folder = Dossier de données
    .description = Ouvrir le dossier qui contient la bibliothèque et les caches de zyv
settings-sidebar-settings-file = Fichier de paramètres
    .description = Ouvrir le fichier de paramètres dans le gestionnaire de fichiers
settings-audio-output-headline = { $mode }{ $note } sur { $device }, { $rate } Hz, { $channels } canaux, { $format }
    .description = Ce que fait la sortie en ce moment
settings-audio-output-experimental = Expérimental
    .description = Signale les options de sortie qui peuvent ne pas fonctionner sur tous les périphériques
settings-mlmodels-description = { $summary }. { $dim } valeurs par morceau. { $licence }
settings-mlmodels-on-disk = , { $size } sur le disque
    .description = L'espace disque qu'occupe le modèle
settings-mlmodels-to-download = , { $size } à télécharger
    .description = La taille du téléchargement du modèle

## shader- (shaders)

shader-source = Source
shader-pick-none = Aucun
shader-reload = Recharger
shader-edit-as-file = Modifier comme fichier
shader-make-private-copy = Faire une copie privée
shader-save-replace = Remplacer
shader-save-to-workspace = Enregistrer dans l'espace de travail
shader-save-replaces = Cela remplace le shader { $name } de l'espace de travail
shader-save-adds = Cela ajoute { $name } aux shaders de l'espace de travail
shader-group-examples = Exemples
shader-group-this-workspace = Cet espace de travail
shader-group-scenes = Scènes
shader-group-workspace-scenes = Scènes de l'espace de travail
shader-group-overlays = Surimpressions
shader-group-workspace-overlays = Surimpressions de l'espace de travail
shader-pick-missing = { $name } (manquant)
shader-pick-custom = Personnalisé
shader-blurb-plasma = Des couleurs dérivantes tirées de ses seuls uniforms, il ne coûte donc qu'un simple quad.
shader-blurb-trails = Étale sa propre dernière image, il tourne donc dans la passe d'écran.
shader-blurb-sheen = Un vignetage et un reflet dérivant, surimpression transparente pour un panneau qui dessine déjà.
shader-blurb-shadow = Une ombre portée projetée par le texte et les commandes du panneau, lue sur la capture de masque.
shader-blurb-cover = La pochette du morceau en cours, cadrée sur un fond de sa propre couleur.
shader-blurb-badge = La pochette en petite carte garée dans un coin, avec un emplacement pour la déplacer.
shader-blurb-lamp = Une lumière qui suit le pointeur et réagit aux clics, surimpression transparente.
shader-blurb-cube = Un cube en fil de fer qui culbute en faux 3D, dessiné en lumière additive.
shader-blurb-bloom = Des orbes dérivants qui s'épanouissent par une seconde passe à demi-taille, la chaîne en miniature.
shader-blurb-tube = Rejoue le panneau en dessous à travers une face cathodique bombée, balayage compris.
shader-note-empty = Choisissez un exemple pour commencer, ou indiquez à zyv un fichier .wgsl avec un étage de fragment qui définit fs_user(uv)
shader-note-missing = { $name } ne fait plus partie des shaders de cet espace de travail, rien ne se dessine donc. Choisissez autre chose ici et ce panneau aura sa propre source.
shader-note-shared = Partagé dans tout cet espace de travail. Le modifier met à jour chaque surface qui l'utilise.
shader-note-file = { $path }. Vos enregistrements se rechargent pendant que le shader dessine, et la source est stockée dans les dispositions et les paquets, si bien qu'elle fonctionne aussi sur une machine qui n'a jamais eu le fichier.
shader-note-custom = Cette source est stockée dans sa disposition ou son paquet, sans fichier derrière. Modifier comme fichier la réécrit sur le disque et reprend vos enregistrements.
shader-panel-compile-error = Ce shader n'a pas compilé :
shader-panel-compile-title = Ce shader n'a pas compilé
shader-panel-enable = Activer
shader-panel-inspect = Inspecter
shader-panel-note-empty-body = Choisissez un exemple ou un fichier .wgsl pour commencer.
shader-panel-note-empty-title = Aucun shader chargé.
shader-panel-note-missing-body = Choisissez un autre shader, ou donnez à ce panneau sa propre source.
shader-panel-note-missing-title = { $name } ne fait pas partie des shaders de cet espace de travail.
shader-panel-note-off-body = Inspectez sa source, puis activez-le pour le laisser tourner.
shader-panel-note-off-title = Ce shader est désactivé.
shader-panel-note-pending-body = Il provient d'une disposition, d'un paquet ou d'un fichier non approuvé sur cette machine. Inspectez sa source avant de l'activer.
shader-panel-note-pending-title = Ce shader n'a pas encore été lu.
shader-pending-origin-file = Depuis { $path }
shader-pending-origin-inline = Stocké dans la disposition
shader-pending-more-lines =
    { $count ->
        [one] … et { $count } ligne de plus
        [many] … et { $count } lignes de plus
       *[other] … et { $count } lignes de plus
    }
    .description = Affiché quand la source est plus longue que les lignes affichées
shader-eject-name-taken = { $name } a déjà { $count } copies numérotées dans les shaders de cet espace de travail
shader-eject-not-in-pool = { $name } ne fait pas partie des shaders de cet espace de travail
shader-eject-failed = extraction : { $error }
shader-panel-pick = Choisir un shader
shader-panel-run-shader = Faire tourner le shader
    .description = Désactivé, la source, le signet et les liaisons restent en place et rien ne se dessine
shader-panel-section-routes = Liaisons
shader-edit-here = Modifier
shader-editor-window-title = zyv - Éditeur de shader
shader-editor-target-screen = Shader de surimpression
shader-editor-target-backdrop = Shader d'arrière-plan
shader-editor-origin-pool = Un shader de l'espace de travail : appliquer atteint chaque surface qui l'utilise
shader-editor-origin-pool-file = Un shader de l'espace de travail, avec sa copie de travail dans { $path }
shader-editor-origin-file = Modification de { $path }
shader-editor-origin-inline = Stocké dans la disposition, sans fichier derrière
shader-editor-apply = Appliquer
shader-editor-revert = Rétablir
shader-editor-close = Fermer
shader-editor-hint-press = Appuyez sur
shader-editor-hint-apply = pour appliquer
shader-editor-status-unchecked = Pas encore vérifié
shader-editor-status-ok = Compile
shader-editor-status-error = Ne compile pas
shader-editor-section-uniforms = Uniforms
shader-editor-section-textures = Textures
shader-editor-section-slots = Emplacements
shader-editor-section-signals = Signaux
shader-editor-slot-unnamed = Emplacement { $n }
shader-editor-signals-empty = Aucun signal pour l'instant
shader-editor-uniform-time = Secondes d'exécution du shader, figées tant que le flux audio l'est
shader-editor-uniform-delta = Secondes depuis la dernière image
shader-editor-uniform-resolution = La surface en pixels physiques
shader-editor-uniform-mouse = xy le pointeur en pixels physiques, z et w les boutons
shader-editor-uniform-meta-0 = x volume, y position dans le morceau, z en lecture, w durée du morceau en secondes
shader-editor-uniform-meta-1 = x luminosité de la page, y thème clair, z présence du pointeur, w forme du contenu
shader-editor-texture-screen = Ce qui se trouve sous la surface dans cette image
shader-editor-texture-prev = La propre dernière image de cette surface, pour les traînées
shader-confirm-hint-after = active ou désactive le shader de partout.
shader-confirm-hint-before = Un shader peut rendre les fenêtres difficiles à utiliser. Rétablissez ou fermez cette fenêtre pour revenir à l'état précédent.
shader-confirm-keep = Garder
shader-confirm-question = Garder ce shader d'écran ?
shader-confirm-revert = Rétablir
shader-confirm-window-title = zyv - Shader de surimpression
shader-from-file = Depuis un fichier…

## side- (côté)

side-left = Gauche
side-right = Droite

## signal- (signaux)

signal-source = Source
    .description = Ce que suit le signal : Bande suit une plage de fréquences, Niveau tout le mixage, Attaque bat à chaque coup dans la plage, Déclencheur lance une impulsion quand la plage atteint son seuil, Cumul additionne un autre signal dans le temps
signal-kind-band = Bande
signal-kind-level = Niveau
signal-kind-onset = Attaque
signal-kind-trigger = Déclencheur
signal-kind-total = Cumul
signal-response = Réponse
    .description = À quelle vitesse le signal suit la musique
signal-response-pulse = Combien de temps chaque impulsion résonne avant de s'éteindre
signal-response-drift = 0 colle à la musique, 100 dérive derrière elle
signal-threshold = Seuil
    .description = Le niveau que le signal doit dépasser
signal-threshold-trigger = Le niveau que la plage doit atteindre pour déclencher l'impulsion ; elle ne peut se redéclencher qu'une fois le niveau retombé sous la marque de l'indicateur ci-dessus
signal-threshold-gate = En dessous, le signal vaut zéro, et au-dessus la sortie repart de zéro, pour que les passages calmes ne bougent pas le bouton. La marque sur l'indicateur ci-dessus montre où il se trouve
signal-low-bound = Borne basse
    .description = Le bas de la plage de fréquences que suit le signal
signal-high-bound = Borne haute
signal-adds-up = Cumule
    .description = Quel signal ceci cumule ; il monte tant que celui-ci est haut et stagne tant qu'il est calme
signal-aggregate-nothing = Rien à suivre
signal-aggregate-pick = Choisir un signal
signal-aggregate-alone = Il n'y a pas d'autre signal dans le pool à cumuler, ceci reste donc à zéro. Ajoutez-en un et il apparaîtra dans la liste.
signal-aggregate-unpicked = Rien de choisi, ce cumul reste donc à zéro. Choisissez un signal ci-dessus.
signal-rate = Cadence
    .description = Tours par seconde à pleine entrée ; il repasse de 1 à 0 et continue de monter, ce qu'un shader lit comme une phase
signal-reset-on-track = Réinitialiser à chaque morceau
    .description = Retomber à zéro quand un nouveau morceau commence, pour qu'une phase ne parte pas du cumul du précédent
signal-flush = Vider
    .description = Le ramener à zéro maintenant. Il se vide en un instant plutôt que d'un coup, pour que rien de ce qui le suit ne saute
signal-routes-in-panel =
    { $count ->
            [one] { $count } liaison dans ce panneau
            [many] { $count } liaisons dans ce panneau
           *[other] { $count } liaisons dans ce panneau
        }
signal-name-placeholder = Nom du signal
signal-add = Ajouter un signal

## signals- (fenêtre des signaux)

signals-about-toggle = À propos des signaux
signals-blurb-marked = Les panneaux marqués ainsi dans les menus peuvent lier la plupart de leurs paramètres : faites un clic droit sur un paramètre dans les paramètres du panneau et choisissez un signal, ou ajoutez-en un depuis là.
signals-blurb-shared = Ce qui se règle ici est partagé : un changement s'applique à chaque paramètre lié à ce signal, dans chaque panneau et chaque fenêtre.
signals-blurb-total = Le cumul est la quatrième sorte : il additionne un autre signal au fil du temps et repasse à zéro à 1, il monte donc quand la musique est forte et stagne quand elle ne l'est pas. Utilisez-le quand un shader a besoin d'une phase qui avance avec le morceau plutôt qu'avec l'horloge.
signals-blurb-what = Un signal transforme ce qui joue en un nombre entre 0 et 1 : l'énergie dans une bande de fréquences, le niveau de tout le mix, ou une impulsion à chaque coup dans une bande. Réponse règle la vitesse à laquelle il suit, Seuil le fait taire sous un niveau choisi.
signals-no-library = Aucune fenêtre de bibliothèque n'est ouverte, ils n'affichent donc aucun audio. Les modifications sont quand même enregistrées.
signals-window-title = zyv - Signaux
signals-empty = Aucun signal pour l'instant. Ajoutez-en un, ou faites un clic droit sur un bouton liable.

## slide- (diapositives)

slide-add = Ajouter une diapositive
slide-next = Diapositive suivante
slide-previous = Diapositive précédente
slide-title = Diapositive

## smart- (listes intelligentes)

smart-playlist-descending = Décroissant
smart-playlist-edit-title = Modifier la liste intelligente
smart-playlist-limit-label = Limite
smart-playlist-limit-placeholder = Sans limite
smart-playlist-match-count =
    { $count ->
        [one] { $count } morceau correspond
        [many] { $count } morceaux correspondent
       *[other] { $count } morceaux correspondent
    }
smart-playlist-matched-tracks = Morceaux correspondants
smart-playlist-new-title = Nouvelle liste intelligente
smart-playlist-no-matches = Aucun morceau ne correspond
smart-playlist-query-label = Requête
smart-playlist-sort-default = Ordre par défaut
smart-playlist-sort-added = Ajout
smart-playlist-sort-label = Tri
smart-playlist-unknown-field = « { $field }: » n'est pas un champ, le terme est donc cherché comme texte simple
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Nom de la liste de lecture
smart-playlist-name-to-save = Nommez la liste de lecture pour l'enregistrer

## source- (sources externes)

source-track = Morceau
    .description = Suivre ce qui joue, ou ce qui est sélectionné dans la bibliothèque
source-follow-playing = Suivre la lecture
source-follow-selection = Suivre la sélection
source-playing = En lecture
source-selected = Sélectionné
source-browser-title = Sources externes
source-browser-search = Recherche
source-browser-home = Accueil
source-browser-show-home = Afficher la page d'accueil
    .description = Liste la page d'accueil de la source sous ses collections et autres endroits, pour qu'elle s'ouvre sans clic. Désactivée, c'est un endroit de plus dans la liste.
source-browser-results = Résultats pour { $query }
source-browser-empty = Rien ici
source-browser-pick = Choisir une source
source-browser-no-sources = Aucune source de plugin ne tourne.
source-browser-failed = { $source } n'a pas pu répondre
source-browser-plugins-off = Les plugins sont désactivés
source-browser-switched-off = { $source } est désactivé
source-browser-changed = { $source } a changé sur le disque. Réactivez-le pour approuver le changement
source-browser-missing = { $source } a disparu du dossier des plugins
source-browser-cant-load = { $source } ne peut pas se charger. La page Plugins en donne la raison
source-browser-stopped = { $source } s'est arrêté après des plantages répétés. Désactivez-le puis réactivez-le
source-browser-open-plugins = Ouvrir les plugins
source-browser-open-link = Ouvrir le lien
source-browser-jump-to-playing = Aller au morceau en cours
source-browser-go-to = Aller à
source-browser-go-to-album = Album
source-browser-go-to-artist = Artiste
source-browser-similar-failed = Impossible de lire quoi que ce soit de similaire à { $title }
source-browser-now-playing = En cours de lecture
    .description = Le morceau en cours de lecture
source-browser-up-next = À suivre
    .description = Les morceaux qui jouent ensuite
source-browser-sorted-first =
    { $count ->
            [one] Tri de la première ligne
            [many] Tri des { $count } premières lignes
           *[other] Tri des { $count } premières lignes
        }
source-browser-node-empty = Aucun morceau listé ici
source-browser-pick-failed = Impossible de préparer ces morceaux pour la lecture
source-browser-add-to-library = Ajouter à la bibliothèque
source-browser-remove-from-library = Retirer de la bibliothèque
    .description = Retirer les morceaux choisis de la bibliothèque
source-browser-save-failed = Impossible d'ajouter ces morceaux à la bibliothèque
source-browser-unsave-failed = Impossible de retirer ces morceaux de la bibliothèque
source-browser-sync-failed = Impossible de synchroniser { $title }
source-browser-sync = Conserver dans la bibliothèque. Ses morceaux rejoignent votre bibliothèque et suivent ses changements
source-browser-synced = Conservé dans la bibliothèque. Cliquez pour ne plus le conserver
source-browser-library = Bibliothèque
source-browser-library-kept = Collections conservées
    .description = Collections conservées en entier dans la bibliothèque
source-browser-library-added = Ajoutés un par un
    .description = Morceaux ajoutés un par un à la bibliothèque
source-browser-library-empty = Rien de { $source } n'est encore dans la bibliothèque. Conservez une collection ou ajoutez des morceaux pour les voir ici
source-browser-track-save = Ajouter à la bibliothèque
    .description = Ajouter ce morceau à la bibliothèque
source-browser-track-saved = Dans la bibliothèque. Cliquez pour le retirer
source-browser-track-kept = Dans la bibliothèque, au sein d'une collection conservée
source-browser-members =
    { $count ->
        [one] { $count } morceau
        [many] { $count } morceaux
       *[other] { $count } morceaux
    }
source-browser-play = Lire
    .description = Lire le morceau choisi
source-browser-play-count =
    { $count ->
        [one] Lire { $count } morceau
        [many] Lire { $count } morceaux
       *[other] Lire { $count } morceaux
    }

## span- (durées)

span-seconds =
    { $count ->
            [one] { $count } seconde
            [many] { $count } secondes
           *[other] { $count } secondes
        }
span-minutes =
    { $count ->
            [one] { $count } minute
            [many] { $count } minutes
           *[other] { $count } minutes
        }
span-hours =
    { $count ->
            [one] { $count } heure
            [many] { $count } heures
           *[other] { $count } heures
        }
span-days =
    { $count ->
            [one] { $count } jour
            [many] { $count } jours
           *[other] { $count } jours
        }
span-weeks =
    { $count ->
            [one] { $count } semaine
            [many] { $count } semaines
           *[other] { $count } semaines
        }
span-years =
    { $count ->
            [one] { $count } an
            [many] { $count } ans
           *[other] { $count } ans
        }
span-pair = { $first }, { $second }

## spectrogram- (spectrogramme)

spectrogram-ceiling = Plafond
    .description = Niveau qui prend la couleur la plus forte de la palette
spectrogram-colormap = Palette de couleurs
    .description = Couleurs utilisées par l'image, du faible au fort
spectrogram-colormap-cover = Pochette
spectrogram-colormap-grayscale = Niveaux de gris
spectrogram-colormap-ice = Glace
spectrogram-colormap-magma = Magma
spectrogram-colormap-theme = Thème
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Direction
    .description = Bord par lequel entrent les nouvelles colonnes
spectrogram-fft-size = Taille de FFT
    .description = Taille d'analyse ; plus grande, elle affine le détail en fréquence
spectrogram-floor = Plancher
    .description = Niveau qui prend la couleur la plus faible de la palette
spectrogram-grid = Grille
    .description = Tracer des lignes de grille aux fréquences étiquetées
spectrogram-high-bound = Borne haute
    .description = Fréquence la plus haute affichée par l'image
spectrogram-history = Historique
    .description = Colonnes gardées avant que la plus ancienne ne sorte
spectrogram-hold-on-pause = Figer en pause
    .description = Figer l'image pendant la pause
spectrogram-labels = Étiquettes
    .description = Afficher les fréquences le long de l'axe là où il y a la place
spectrogram-log-scale = Échelle logarithmique
    .description = Donner à chaque octave la même place au lieu d'espacer en Hz
spectrogram-low-bound = Borne basse
    .description = Fréquence la plus basse affichée par l'image
spectrogram-section-picture = Image
spectrogram-speed = Vitesse
    .description = Colonnes ajoutées chaque seconde pendant le défilement
spectrogram-preset-lab = Labo
spectrogram-preset-waterfall = Cascade
spectrogram-preset-ambient = Ambiance
spectrogram-preset-low-end = Graves

## spectrum- (spectre)

spectrum-axis-labels = Étiquettes des axes
    .description = Repérer la plage sur le panneau : octaves (C1, C2, ...) ou fréquences (100, 1k, 10k)
spectrum-bar-gap = Écart des barres
    .description = L'espace entre les barres ; des écarts plus larges en font tenir moins
spectrum-bar-width = Largeur des barres
    .description = L'épaisseur de chaque barre ; des barres plus fines font tenir plus de bandes
spectrum-block-gap = Écart des blocs
    .description = Le joint entre les cellules d'une pile
spectrum-block-height = Hauteur des blocs
    .description = La hauteur de chaque cellule d'une pile
spectrum-cap-gravity = Chute des capuchons
    .description = La force avec laquelle les marques de crête retombent quand la bande faiblit
spectrum-fft-size = Taille de FFT
    .description = Fenêtre d'analyse ; courte réagit vite, longue résout plus finement
spectrum-gradient-base-color = Couleur de base
    .description = L'extrémité douce de la rampe personnalisée
spectrum-gradient-cover = Pochette
spectrum-gradient-curve = Courbe
    .description = Le niveau à atteindre avant de prendre la couleur de pointe. 1 mélange uniformément, plus haut la réserve aux crêtes
spectrum-gradient-mode = Dégradé
    .description = Colorer les bandes selon l'intensité : la rampe du thème, les couleurs de la pochette avec le thème du morceau, ou une paire personnalisée
spectrum-gradient-theme = Thème
spectrum-gradient-tip-color = Couleur de pointe
    .description = L'extrémité forte de la rampe personnalisée
spectrum-high-bound-description = La fréquence la plus haute analysée par les barres
spectrum-high-fft-size = Taille de FFT haute
    .description = Fenêtre d'analyse des bandes au-dessus du partage
spectrum-hold-on-pause = Figer en pause
    .description = Figer les barres en pause au lieu de les laisser retomber au silence
spectrum-labels-frequency = Fréquence
spectrum-labels-pitch = Hauteur
spectrum-low-bound-description = La fréquence la plus basse analysée par les barres
spectrum-orientation = Orientation
    .description = Le bord d'où partent les bandes
spectrum-outline-bars = Contour des barres
    .description = Dessiner chaque barre en contour creux au lieu d'un dégradé plein
spectrum-outline-width = Épaisseur du contour
    .description = Épaisseur du trait des barres creuses
spectrum-peak-caps = Capuchons de crête
    .description = Garder une marque à la crête récente de chaque bande
spectrum-section-bands = Bandes
spectrum-split-at = Diviser à
    .description = Là où les zones se rejoignent, calé sur la barre la plus proche
spectrum-split-zones = Diviser en zones
    .description = Analyser sous et au-dessus d'une fréquence de partage avec des tailles de fenêtre différentes
spectrum-style = Style
    .description = Barres classiques, blocs façon LED ou ligne pleine
spectrum-style-bars = Barres
spectrum-style-blocks = Blocs
spectrum-style-line = Ligne
spectrum-symmetry = Symétrie
    .description = Replier le spectre autour du centre ; avant place les graves aux bords, arrière les réunit au milieu
spectrum-symmetry-forward = Directe
spectrum-symmetry-reverse = Inversée
spectrum-preset-retro = Rétro
spectrum-preset-smooth = Doux
spectrum-preset-ambient = Ambiance
spectrum-preset-analyzer = Analyseur

## stations- (stations de radio)

stations-title = Stations
stations-play = Lire
    .description = Lire la station choisie
stations-play-count =
    { $count ->
        [one] Lire { $count } station
        [many] Lire { $count } stations
       *[other] Lire { $count } stations
    }
stations-remove = Retirer
stations-remove-count =
    { $count ->
        [one] Retirer { $count } station
        [many] Retirer { $count } stations
       *[other] Retirer { $count } stations
    }
stations-find = Trouver des stations…
    .description = Ouvrir l'annuaire des stations pour en chercher
stations-manage = Gérer les stations…
stations-import = Importer des stations…
stations-import-empty = Ce fichier ne contient aucune URL de flux
stations-not-a-stream = Cette adresse ne se lit pas comme un flux
stations-checking = Vérification du flux…
stations-is-hls = Cette adresse est un flux HLS, que les stations ne prennent pas en charge
stations-is-a-playlist = Cette adresse est une liste de lecture ; importez-la plutôt depuis la liste des stations
stations-not-audio = Cette URL répond avec { $kind }, pas de l'audio
stations-added-unchecked = Ajoutée sans vérification : le flux n'a pas répondu ({ $reason })
stations-empty-title = Aucune station pour l'instant
stations-empty = Trouvez-en une dans l'annuaire, ou tenez votre propre liste dans les paramètres.
stations-on-air = À l'antenne
stations-unreachable = Connexion impossible : { $reason }
stations-clocks = Temps sur ce morceau, et sur cette station
stations-homepage = Ouvrir le site web

## stats- (statistiques)

stats-bars-daily = Barres par jour, cliquez-en une pour l'ouvrir
stats-bars-days = Barres de { $days } jours, cliquez-en une pour les ouvrir
stats-bars-hourly = Barres par heure, la vue la plus fine
stats-bars-hours = Barres de { $hours } heures, cliquez-en une pour ouvrir sa journée
stats-bars-weekly = Barres par semaine, cliquez-en une pour l'ouvrir
stats-bucket-listens =
    { $count ->
        [one] { $count } écoute, { $ago } ({ $date })
        [many] { $count } écoutes, { $ago } ({ $date })
       *[other] { $count } écoutes, { $ago } ({ $date })
    }
stats-chart-end-day = Minuit
stats-chart-start-all = Première écoute
stats-chart-start-month = Il y a 30 jours
stats-chart-start-week = Il y a 7 jours
stats-chart-start-year = Il y a un an
stats-click-opens = Le clic ouvre les statistiques
stats-click-section = Clic
stats-count-menu = Compte
    .description = Sur quelle période récente le nombre compte les écoutes ; la liste au survol les montre toujours toutes
stats-empty-all = Aucune écoute pour l'instant
stats-empty-range = Aucune écoute sur cette période
stats-empty-repeats = Aucun morceau écouté plus d'une fois sur cette période
stats-library-held = { $tracks } morceaux, { $size } en mémoire
stats-now = Maintenant
stats-open = Ouvrir les statistiques
stats-open-on-click = Ouvrir les statistiques au clic
    .description = Cliquer sur le widget ouvre la fenêtre des statistiques, l'historique d'écoute complet
stats-play-these-tracks = Lire ces morceaux
stats-play-this-track = Lire ce morceau
stats-plays-count =
    { $count ->
            [one] { $count } écoute
            [many] { $count } écoutes
           *[other] { $count } écoutes
        }
stats-range-all = Depuis toujours
stats-range-all-short = Tout
stats-range-day-short = Jour
stats-range-label = Période
stats-range-month = Ce mois-ci
stats-range-month-short = Mois
stats-range-span = Du { $from } au { $to }
stats-range-today = Aujourd'hui
stats-range-week = Cette semaine
stats-range-week-short = Semaine
stats-range-year = Cette année
stats-range-year-short = Année
stats-readout-section = Affichage
stats-section-listens = Écoutes
stats-section-listens-over-time = Écoutes au fil du temps
stats-section-recent-listens = Écoutes récentes
stats-section-top-albums = Albums phares
stats-section-top-artists = Artistes phares
stats-section-top-genres = Genres phares
stats-section-top-tracks = Morceaux phares
stats-show-change = Afficher l'évolution
    .description = Ajouter une puce indiquant comment la période se compare à la précédente, en hausse ou en baisse ; Depuis toujours n'a rien avant elle
stats-show-number = Afficher le nombre
    .description = Écrire le nombre à côté de l'icône ; désactivé, l'icône reste seule et les nombres apparaissent au survol
stats-title = Widget de statistiques
stats-tooltip-listens = Écoutes
stats-unknown-row = Absent de votre bibliothèque ; lisez-le depuis le panneau Historique
stats-window-title = zyv - Statistiques

## status- (barre d'état)

status-item-count = Nombre
status-item-time = Durée
status-item-albums = Albums
status-item-artists = Artistes
status-item-plays = Écoutes
status-count-albums =
    { $count ->
        [one] { $count } album
        [many] { $count } albums
       *[other] { $count } albums
    }
status-count-artists =
    { $count ->
        [one] { $count } artiste
        [many] { $count } artistes
       *[other] { $count } artistes
    }
status-count-plays =
    { $count ->
        [one] { $count } écoute
        [many] { $count } écoutes
       *[other] { $count } écoutes
    }
status-count-selected =
    { $count ->
        [one] { $count } sélectionné
        [many] { $count } sélectionnés
       *[other] { $count } sélectionnés
    }
status-count-tracks =
    { $count ->
        [one] { $count } morceau
        [many] { $count } morceaux
       *[other] { $count } morceaux
    }
status-readouts = Affichages
status-scope-selection = Sélection
status-title = État

## tag- (taguer les genres)

tag-genres-empty = Chaque morceau a un genre. Lancez un morceau pour le retaguer.
tag-genres-heading = Taguer les genres
tag-genres-input-placeholder = Saisir un genre
tag-genres-keys-hint = 1-8 choisit une ligne, Maj+1-8 l'ajoute au champ, Ctrl+1-8 la choisit pour tout l'album, Entrée applique ce que vous avez saisi, L cherche sur Last.fm, S passe, Ctrl+Z annule
tag-genres-library-loading = La bibliothèque est encore en cours de chargement ; réessayez dans un instant.
tag-genres-no-file = La bibliothèque n'a pas de fichier pour ce morceau.
tag-genres-no-suggestions = Rien à suggérer ; saisissez un genre.
tag-genres-progress = { $at } sur { $total } sans genre
tag-genres-skip = Passer
tag-genres-thinking = Lecture du voisinage…
tag-genres-undo = Annuler
tag-genres-unwritable = Ce morceau fait partie d'une image cue partagée, son genre ne peut donc pas être écrit. Passez-le.
tag-genres-window-title = zyv - Taguer les genres
tag-genres-looking-up = Interrogation de Last.fm…
tag-genres-lookup = Chercher sur Last.fm
tag-genres-auto-lookup = Automatiquement
tag-genres-lookup-found = Last.fm tague { $artist } : { $tags }
tag-genres-lookup-none = Last.fm n'a aucun tag pour { $artist }.
tag-genres-lookup-off = Les recherches d'artistes en ligne sont désactivées dans les paramètres.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } morceau qui sonne pareil
        [many] { $count } morceaux qui sonnent pareil
       *[other] { $count } morceaux qui sonnent pareil
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } morceau de cet album
        [many] { $count } morceaux de cet album
       *[other] { $count } morceaux de cet album
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } morceau de cet artiste
        [many] { $count } morceaux de cet artiste
       *[other] { $count } morceaux de cet artiste
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Taguer tout l'album du morceau et son { $count } voisin
        [many] Taguer tout l'album du morceau et ses { $count } voisins
       *[other] Taguer tout l'album du morceau et ses { $count } voisins
    }
tag-genres-apply = Appliquer
tag-genres-begin = Démarrer la file
tag-genres-col-genre = Genre
tag-genres-col-match = Correspondance
tag-genres-col-why = Pourquoi
tag-genres-current-genre = Genre : { $genre }
tag-genres-idle = Rien n'est en lecture. Démarrez la file pour traiter les morceaux sans genre, ou lancez un morceau pour le retaguer.
tag-genres-no-genre = Pas encore de genre
tag-genres-stop = Arrêter la file
tag-genres-untagged-count =
    { $count ->
        [one] { $count } morceau sans genre
        [many] { $count } morceaux sans genre
       *[other] { $count } morceaux sans genre
    }
tag-genres-write-error = { $name } : { $error }
tag-genres-writing = Écriture de { $done } sur { $total }…

## tags- (éditeur de tags)

tags-editor-add-tag = Ajouter
tags-editor-clear-all = tout effacer
tags-editor-form-view = Formulaire
tags-editor-format-unsupported-all = Les tags de ce format ne peuvent pas encore être lus ni écrits.
tags-editor-format-unsupported-some = Certains de ces fichiers sont dans un format dont les tags ne peuvent pas encore être lus ni écrits.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = et { $count } de plus
tags-editor-guess-button = Deviner
tags-editor-guess-folded = { $status }, { $count } autres non affichés
tags-editor-guess-help = / correspond au dossier parent, %skip% écarte
tags-editor-guess-match-count = { $hits } sur { $total } correspondent
tags-editor-guess-no-match = aucune correspondance
tags-editor-guess-pattern-label = Modèle
tags-editor-loading = Chargement des tags…
tags-editor-look-up = Rechercher
tags-editor-multiple-values = Valeurs multiples
    .description = Affiché dans un champ dont la valeur diffère entre les fichiers choisis
tags-editor-clear-on-save = Effacer à l'enregistrement
tags-editor-additional-tags = Tags supplémentaires ({ $count })
tags-editor-remove = supprimer
tags-editor-replace = remplacer
tags-editor-replace-apply = Appliquer
tags-editor-replace-find = Chercher
tags-editor-replace-help = Chaque correspondance est réécrite. Avec les regex, $1 insère le premier groupe. Les résultats sont rognés à leurs extrémités.
tags-editor-replace-ignore-case = Ignorer la casse
tags-editor-replace-match-count = { $hits } sur { $total } changent
tags-editor-replace-regex = Regex
tags-editor-replace-with = Remplacer
    .description = Le texte qui prend la place de chaque correspondance
tags-editor-reveal = Afficher
tags-editor-save-errors = Échec pour { $count } fichiers ; { $error }
tags-editor-saving-progress = Enregistrement { $done }/{ $total }…
tags-editor-sort-names = Noms de tri
    .description = Afficher aussi les champs de nom de tri
tags-editor-table-view = Tableau
tags-editor-tag-columns = Tags supplémentaires
tags-editor-tag-field-conflict = le champ { $field } écrit ce tag
tags-editor-tag-key-placeholder = Nom du tag
tags-editor-tag-value-placeholder = Valeur du tag
tags-editor-tags-section = Tags
tags-editor-unknown-partial = { $count } sur { $total }
tags-editor-unread-count = Impossible de lire les tags de { $failed } fichiers sur { $total }
tags-editor-will-clear = sera effacé
tags-editor-will-remove = sera supprimé
tags-editor-window-title = zyv - Éditeur de tags
tags-write-error-copy = impossible de copier le fichier pour y écrire ({ $reason })
tags-write-error-open = impossible d'ouvrir la copie pour y écrire ({ $reason })
tags-write-error-write = impossible d'écrire les tags ({ $reason })
tags-write-error-read = impossible de lire le fichier ({ $reason })
tags-read-error-not-valid = pas un fichier { $format } valide
tags-read-error-no-frames = aucune trame audio MPEG trouvée
tags-write-error-sync = impossible d'enregistrer la copie écrite sur le disque ({ $reason })
tags-write-error-replace = impossible de mettre la copie écrite à la place du fichier ({ $reason })
tags-write-error-audio-changed = l'audio aurait changé, le fichier est donc resté tel quel
tags-write-error-verify = les tags relus diffèrent de ceux écrits, le fichier est donc resté tel quel
tags-write-error-other = impossible d'écrire les tags ({ $reason })
tags-write-error-unsupported = les tags des fichiers { $format } ne peuvent pas encore être écrits
tags-write-error-fragmented = impossible d'écrire des tags dans un MP4 fragmenté à décalages absolus
tags-guess-empty-segment = le modèle produit un nom de dossier ou de fichier vide
tags-guess-no-placeholders = aucun espace réservé
tags-guess-placeholders = Espaces réservés
tags-guess-skip-renders-nothing = %skip% n'a rien à produire
tags-guess-unclosed = % non fermé
tags-guess-unknown-placeholder = espace réservé inconnu %{ $name }%
tags-matcher-blocked-arm = Armez un champ pour appliquer
tags-matcher-blocked-no-match = Aucun résultat à appliquer
tags-matcher-blocked-pick = Choisissez un résultat
tags-matcher-blocked-writing = Écriture des tags…
tags-matcher-identify = Identifier par le son
tags-matcher-identify-no-duration = Aucune durée de morceau pour l'identification
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } résultat
        [many] { $count } résultats
       *[other] { $count } résultats
    }
tags-matcher-no-matches = Aucun résultat trouvé
tags-matcher-pick-match = Choisissez un résultat
tags-matcher-search-failed = La recherche a échoué : { $error }
tags-matcher-searching = Recherche…
tags-matcher-tagging = Étiquetage de { $track }
tags-matcher-window-title = zyv - Trouver les métadonnées
tags-rename-blocked-cue = morceau cue, sans fichier propre
tags-rename-blocked-duplicate = deux morceaux donnent ce nom
tags-rename-blocked-occupied = un fichier est déjà là
tags-rename-blocked-outside-roots = hors de toute racine de la bibliothèque
tags-rename-blocked-unresolved = pas encore dans le catalogue
tags-rename-left-at = { $error } ; le fichier est maintenant { $path }
tags-rename-move-error = { $name } : { $error }
tags-rename-move-errors = Échec pour { $count } fichiers ; { $error }
tags-rename-moving = Déplacement { $done }/{ $total }…
tags-rename-nothing-to-move = Rien à déplacer
tags-rename-pattern-help = / crée un dossier depuis la racine de la bibliothèque, sans / on renomme sur place, l'extension suit le fichier
tags-rename-pattern-section = Modèle
tags-rename-preview-section = Aperçu
tags-rename-unchanged = inchangé
tags-rename-will-move = { $count } sur { $total } seront déplacés
tags-rename-window-title = zyv - Renommer les fichiers
tags-repair-affected-files = Fichiers concernés
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Réparation
tags-repair-check-to-repair = Cochez un fichier pour le réparer
tags-repair-count =
    { $count ->
            [one] { $count } fichier
            [many] { $count } fichiers
           *[other] { $count } fichiers
        }
tags-repair-count-so-far = { $count } jusqu'ici
tags-repair-label-scope = portée
tags-repair-no-affected = Aucun fichier concerné trouvé.
tags-repair-no-folder = Aucun dossier à analyser ; ajoutez-en un à la bibliothèque ou choisissez-en un.
tags-repair-pick-folder = Choisir un dossier…
tags-repair-progress = Réparation { $done }/{ $total }…
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Réparer
        [one] Réparer ({ $count })
        [many] Réparer ({ $count })
       *[other] Réparer ({ $count })
    }
tags-repair-result =
    { $count ->
            [one] { $count } fichier réparé
            [many] { $count } fichiers réparés
           *[other] { $count } fichiers réparés
        }
tags-repair-result-failed = Réparés : { $count }, échecs : { $failed }
tags-repair-scan = Scan
tags-repair-scan-first = Analyser d'abord
tags-repair-scan-hint = Analysez pour trouver les fichiers aux tags abîmés qu'une réécriture répare.
tags-repair-select-all = Tout sélectionner
tags-repair-select-none = Ne rien sélectionner
tags-repair-whole-library = Toute la bibliothèque
tags-repair-window-title = zyv - Réparation des tags

## tasks- (tâches)

tasks-acoustic-all-described =
    { $count ->
            [one] Le morceau analysé est décrit par { $label }
            [many] Les { $count } morceaux analysés sont tous décrits par { $label }
           *[other] Les { $count } morceaux analysés sont tous décrits par { $label }
        }
tasks-acoustic-off = La description du son des morceaux est désactivée dans Paramètres, sous Bibliothèque
tasks-acoustic-partial = { $label } décrit { $embedded } des { $total } morceaux analysés
tasks-analyzing = Analyse { $progress }
tasks-bake-writing = Écriture des tags…
tasks-chip-count =
    { $count ->
            [one] { $count } tâche
            [many] { $count } tâches
           *[other] { $count } tâches
        }
tasks-convert-starting = Démarrage de ffmpeg…
tasks-converting = Conversion { $progress }
tasks-count-of-total = { $done } sur { $total }
tasks-embedding = Intégration { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } avec { $workers }
tasks-import-failed = La dernière importation a échoué : { $error }
tasks-import-reading = Lecture de la liste des coups de cœur…
tasks-import-unmatched = Sans correspondance dans cette bibliothèque : { $count }
tasks-importing = Importation { $progress }
tasks-job-acoustic = Analyse acoustique
tasks-job-convert = Conversion audio
tasks-job-loved-import = Coups de cœur Last.fm
tasks-job-plays-import = Nombres d'écoutes Last.fm
tasks-job-replaygain = ReplayGain
tasks-job-scan = Analyse de la bibliothèque
tasks-job-tempo = Analyse du tempo
tasks-last-pass-stopped = La dernière passe s'est arrêtée : { $reason }
tasks-last-run-finished = Dernière exécution terminée, traités : { $count }
tasks-last-run-stopped = Dernière exécution arrêtée après { $count }
tasks-library-busy = La bibliothèque est occupée
tasks-library-scanning = La bibliothèque est en cours d'analyse
tasks-measuring = Mesure { $progress }
tasks-model-downloading = Un modèle est encore en téléchargement
tasks-no-library-window = Aucune fenêtre de bibliothèque n'est ouverte, elles ne peuvent donc pas être lancées d'ici
tasks-nothing-to-measure = Rien d'analysé à mesurer pour l'instant
tasks-rg-all-gain =
    { $count ->
            [one] Le morceau a un gain pour sa lecture
            [many] Les { $count } morceaux ont tous un gain pour leur lecture
           *[other] Les { $count } morceaux ont tous un gain pour leur lecture
        }
tasks-rg-partial = { $missing } morceaux sur { $total } n'ont pas de gain
tasks-scan-folder-count =
    { $count ->
        [one] { $count } dossier
        [many] { $count } dossiers
       *[other] { $count } dossiers
    }
tasks-scan-last-scanned = { $folders }, dernière analyse il y a { $ago }
tasks-scan-never-scanned = { $folders }, jamais analysé
tasks-scan-no-folders = Aucun dossier ajouté pour l'instant. Ajoutez-en un dans Paramètres, sous Bibliothèque
tasks-start-analyze-missing = Analyser les manquants
tasks-start-measure-missing = Mesurer les manquants
tasks-start-rescan = Réanalyser
tasks-stop = Arrêter
tasks-stopping = Arrêt…
tasks-tempo-all =
    { $count ->
        [one] Le morceau a un tempo
        [many] Les { $count } morceaux ont tous un tempo
       *[other] Les { $count } morceaux ont tous un tempo
    }
tasks-tempo-counted =
    { $count ->
        [one] Le morceau a un tempo
        [many] { $count } morceaux ont un tempo
       *[other] { $count } morceaux ont un tempo
    }
tasks-tempo-off = La détermination du tempo des morceaux est désactivée dans Paramètres, sous Bibliothèque
tasks-tempo-partial = { $missing } morceaux sur { $total } n'ont pas de tempo
tasks-tempo-refused =
    { $count ->
        [one] { $count } morceau n'a pas de rythme que zyv puisse compter
        [many] { $count } morceaux n'ont pas de rythme que zyv puisse compter
       *[other] { $count } morceaux n'ont pas de rythme que zyv puisse compter
    }
tasks-timing = Chronométrage { $progress }
tasks-filling = Complétion { $progress }
tasks-job-sortnames = Noms de tri
tasks-sortnames-all =
    { $count ->
        [one] L'artiste a un nom de tri
        [many] Les { $count } artistes ont tous un nom de tri
       *[other] Les { $count } artistes ont tous un nom de tri
    }
tasks-sortnames-non-latin = , dont { $count } hors alphabet latin, { $estimate }
tasks-sortnames-nothing = Rien d'analysé à rechercher pour l'instant
tasks-sortnames-partial = { $missing } artistes sur { $total } n'ont pas de nom de tri
tasks-start-fill-missing = Compléter les manquants
tasks-job-romanize = Romanisation
tasks-reading-takes = , leur lecture prend { $estimate }
tasks-romanize-all =
    { $count ->
        [one] Le titre, l'album ou l'artiste a un nom de tri
        [many] Les { $count } titres, albums et artistes ont tous un nom de tri
       *[other] Les { $count } titres, albums et artistes ont tous un nom de tri
    }
tasks-romanize-nothing = Rien d'analysé à lire pour l'instant
tasks-romanize-partial = { $missing } titres, albums et artistes sur { $total } n'ont pas de nom de tri
tasks-romanizing = Lecture { $progress }
tasks-romanize-skipped = Ignorés faute de dictionnaire japonais : { $count }
tasks-romanize-skipping = { $kanji } d'entre eux sont en kanji et nécessitent le dictionnaire japonais de Paramètres > Bibliothèque
tasks-start-romanize = Romaniser
tasks-tip = Ouvrir les tâches de la bibliothèque
tasks-window-title = zyv - Tâches
tasks-working-out-missing = Recherche de ce qui manque…
tasks-rest-takes = , le reste prend { $estimate }
tasks-measuring-takes = , leur mesure prend { $estimate }
tasks-working-out-takes = , leur calcul prend { $estimate }
tasks-time-left = , reste { $left }
tasks-failed-suffix = (échecs : { $count })
tasks-file-suffix = – { $file }
tasks-no-beat-suffix = (sans rythme net : { $count })
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- (thème)

theme-toggle-to-dark = Passer au thème sombre
theme-toggle-to-light = Passer au thème clair

## tile- (tuiles)

tile-face-mosaic = Mosaïque de pochettes
tile-face-tinted = Mosaïque teintée
tile-face-gradient = Carte en dégradé
tile-face-color = Carte de couleur

## toast- (notifications)

toast-copied = Copié dans le presse-papiers

## track- (infos du morceau)

track-plays-count =
    { $count ->
            [one] { $digits } écoute
            [many] { $digits } écoutes
           *[other] { $digits } écoutes
        }
track-title-not-savable = Donnez un titre au morceau pour l'enregistrer
track-title-saving = Enregistrement du titre…
track-title-window-title = zyv - Renommer le morceau
track-info-color-output-chip = Colorer la puce de sortie
    .description = Signaler par la couleur de la puce un repli sur le mélangeur partagé ou un morceau rééchantillonné ; désactivé, un petit signe d'alerte l'indique
track-info-cycle-every = Alterner toutes les
    .description = Combien de temps chaque groupe de lignes s'affiche avant le suivant
track-info-cycle-rows = Alterner les lignes
    .description = Passer d'une ligne à l'autre au lieu de toutes les afficher à la fois
track-info-delay = Délai
    .description = Combien de temps une ligne qui défile s'arrête à chaque bout
track-info-marquee = Défilement
    .description = Ce que fait une ligne trop longue pour le panneau
track-info-menu-overflow = Débordement
track-info-next = Suivant : { $line }
track-info-opening = ouverture…
track-info-output-fallback = Le périphérique a refusé la sortie exclusive, la lecture passe donc par le mélangeur partagé. Le périphérique a signalé : { $reason }
track-info-output-resample-exclusive = Ce fichier est à { $source } kHz et la carte a pris { $device } kHz, chaque échantillon est donc converti à la sortie. Le périphérique refusait de tourner à la fréquence propre du fichier.
track-info-output-resample-mixer = Ce fichier est à { $source } kHz et le mélangeur tourne à { $device } kHz, chaque échantillon est donc converti à la sortie. Le mode exclusif donnerait plutôt à la carte la fréquence propre du fichier.
track-info-output-resample-exclusive-stream = Ce flux est à { $source } kHz et la carte a pris { $device } kHz, chaque échantillon est donc converti à la sortie. Le périphérique refusait de tourner à la fréquence propre du flux.
track-info-output-resample-mixer-stream = Ce flux est à { $source } kHz et le mélangeur tourne à { $device } kHz, chaque échantillon est donc converti à la sortie. Le mode exclusif donnerait plutôt à la carte la fréquence propre du flux.
track-info-overflow-loop = Boucle
track-info-overflow-scroll = Défiler
track-info-overflow-truncate = Tronquer
track-info-queued-count = En file : { $count }
track-info-row-size = Taille de la ligne { $number }
    .description = La taille du texte de cette rangée
track-info-speed = Vitesse
    .description = La vitesse à laquelle défile une longue ligne
track-info-text-size = Taille du texte
    .description = La taille du texte
track-info-preset-ticker = Téléscripteur
track-info-preset-stacked = Empilé
track-info-preset-technical = Technique
track-info-preset-rotating = Rotatif

## tracking- (suivi)

tracking-title = Suivi
tracking-follow = Suivre la lecture
    .description = Révéler le morceau en cours et y défiler à chaque changement
tracking-resume = Reprendre à l'arrêt
    .description = Revenir au morceau en cours quand vous cessez de parcourir
tracking-smooth = Défilement doux
    .description = Glisser jusqu'au morceau au lieu de sauter

## transport- (transport)

transport-favourite-add = Ajouter aux favoris
transport-favourite-half-here = Favori ici, pas sur le service du plugin. Cliquez pour l'y ajouter
transport-favourite-half-there = Favori sur le service du plugin, pas ici. Cliquez pour l'ajouter ici
transport-favourite-nothing = Rien à mettre en favori
transport-favourite-remove = Retirer des favoris
transport-live = DIRECT
transport-live-opening = Connexion à la station
transport-opening-track = Ouverture du morceau
transport-live-reconnecting = Le flux a décroché ; reconnexion
transport-live-dropped = Le flux a disparu
transport-live-jump = Revenir au direct
transport-pieces = Éléments
    .description = Faites glisser le long d'une rangée pour réordonner et entre les rangées pour déplacer ; le x et le plus d'une puce masquent et affichent

## tray- (zone de notification)

tray-open = Ouvrir
tray-pause = Pause
tray-play = Lecture
tray-quit = Quitter

## unit- (unités)

unit-percent = { $value } %

## updater- (mises à jour)

updater-already-latest = C'est déjà la dernière version
updater-checksum-mismatch = la somme de contrôle du téléchargement est { $digest }, et non { $expected } comme l'indique la version publiée
updater-checksum-missing-entry = { $sums } n'a pas d'entrée pour { $name }
updater-no-asset = La version publiée n'a pas de téléchargement nommé { $name }
updater-no-checksums = La version publiée n'a pas de { $sums }
updater-no-release-build = Cette version ne se met pas à jour elle-même ; procurez-vous les nouvelles versions là où vous avez eu celle-ci
updater-overran = Le téléchargement était plus long que ce qu'annonçait la version publiée
updater-short = Le téléchargement s'est arrêté après { $done } octets sur { $bytes }
updater-size-mismatch = Le serveur a annoncé { $claimed } octets, mais la version publiée en fait { $bytes }

## valign- (alignement vertical)

valign-row = Alignement vertical
    .description = Où va le contenu quand le panneau a de la hauteur en trop
valign-top = Haut
    .description = Placer le contenu en haut
valign-middle = Milieu
valign-bottom = Bas

## viz- (visualisations)

viz-section-analysis = Analyse
viz-section-color = Couleur
viz-section-peaks = Crêtes
viz-section-playback = Lecture
viz-section-scale = Échelle
viz-section-signal = Signal

## volume- (volume)

volume-item-icon = Icône
volume-item-slider = Curseur
volume-item-percent = Pourcentage
    .description = Le volume sous forme de nombre
volume-pieces = Éléments
    .description = Faites glisser le long de la barre pour réordonner ; entre les rangées, ou avec le x et le plus d'une puce, pour masquer et afficher. Le pourcentage masqué, l'info-bulle du haut-parleur l'indique
volume-readout = Affichage
    .description = Afficher le niveau en pourcentage ou en gain appliqué en décibels
volume-readout-decibels = Décibels
volume-readout-percent = Pourcentage
volume-stretch = Étirer
    .description = Laisser le curseur remplir le panneau au lieu de limiter sa largeur
volume-tip-mute = Couper le son
volume-tip-mute-level = Couper le son, { $level }
volume-tip-unmute = Rétablir le son
volume-tip-unmute-level = Rétablir le son, { $level }
volume-preset-fader = Potentiomètre
volume-preset-icon-only = Icône seule

## vu- (VU-mètre)

vu-ballistics = Balistique
    .description = VU intègre l'intensité lentement ; Crête monte d'un coup et redescend en douceur
vu-ballistics-peak = Crête
vu-ballistics-vu = VU
vu-cap-gravity = Chute des capuchons
    .description = La force avec laquelle les marques de crête retombent quand l'indicateur faiblit
vu-channels = Canaux
    .description = Séparer la paire stéréo, ou la fondre en un seul indicateur
vu-channels-mono = Mono
vu-channels-stereo = Stéréo
vu-db-scale = Échelle dB
    .description = Tracer des lignes étiquetées aux repères dB derrière les indicateurs
vu-gradient-mode = Dégradé
    .description = Colorer les indicateurs selon le niveau : la rampe du thème, les couleurs de la pochette avec le thème du morceau, ou une paire personnalisée
vu-hold-on-pause = Figer en pause
    .description = Figer les indicateurs pendant la pause au lieu de les laisser retomber au silence
vu-orientation = Orientation
    .description = Le bord d'où partent les indicateurs
vu-peak-caps = Capuchons de crête
    .description = Garder une marque à la crête récente de chaque indicateur
vu-section-meter = Indicateur
vu-segment-gap = Écart des segments
    .description = Le joint entre les cellules d'une pile
vu-segment-height = Hauteur des segments
    .description = La hauteur de chaque cellule d'une pile
vu-style = Style
    .description = Une colonne pleine, ou des segments façon LED
vu-style-continuous = Continu
vu-style-segments = Segments
vu-preset-analog = Analogique
vu-preset-led-ladder = Échelle de LED
vu-preset-peak-hold = Maintien des crêtes
vu-preset-mono-strip = Bande mono

## wall- (mur de pochettes)

wall-dim-always = Toujours
    .description = Garder les tuiles en retrait même quand rien ne joue ; seule la tuile survolée s'affiche pleinement
wall-dim-amount = Intensité de l'estompage
    .description = À quel point les autres tuiles s'effacent ; 100 % les masque
wall-gap = Écart
    .description = Espace entre les tuiles
wall-name-alignment = Alignement des noms
    .description = Aligner les légendes sous leurs tuiles
wall-rounding = Arrondi
    .description = Arrondir les coins de chaque tuile ; 100 % donne un cercle
wall-section-picking = Choix
wall-show-counts = Afficher les nombres
    .description = Le nombre d'albums et de pistes sous chaque nom
wall-tile-size = Taille des tuiles
    .description = Le côté le plus large des tuiles ; les colonnes se partagent la largeur du panneau à parts égales

## waveform- (forme d'onde)

waveform-bar-gap = Écart des barres
    .description = Espace entre les barres ; sans espace, elles forment une seule surface
waveform-bar-width = Largeur des barres
    .description = Largeur de chaque barre de la bande
waveform-outline = Contour
    .description = Tracer le contour des barres au lieu de les remplir
waveform-loudness = Bande de sonie
    .description = Dessiner le volume sonore comme une bande plus plate dans les crêtes
waveform-shade-played = Ombrer la partie jouée
    .description = Teinter l'arrière-plan derrière la partie déjà lue
waveform-split-bars = Couleurs de barres séparées
    .description = Colorer les barres de chaque côté de la tête de lecture à part
waveform-played-bars = Barres jouées
    .description = Couleur des barres derrière la tête de lecture
waveform-unplayed-bars = Barres non jouées
    .description = Couleur des barres devant la tête de lecture
waveform-gradient-mode = Source de couleur
    .description = D'où les barres tirent leurs couleurs
waveform-scrobble-marker = Marque de scrobble
    .description = Marquer le point où la piste compte comme scrobblée
waveform-bookmarks = Signets
    .description = Afficher les signets de la piste en chevrons le long du bas
waveform-split-channels = Séparer les canaux
    .description = Dessiner les canaux gauche et droit sur des lignes séparées
waveform-live-mode = Forme en direct
    .description = Ce que la bande dessine pendant la lecture d'un flux en direct
waveform-live-trace = Trace
waveform-live-motion = Mouvement
waveform-live-window = Fenêtre du direct
    .description = Secondes du flux couvertes par la trace défilante
waveform-live-expression = Expression du mouvement
    .description = La forme dessinée pour un flux en direct, en x et au temps t
waveform-live-expression-error = { $reason }, la bande dessine donc la forme par défaut
waveform-section-live = Direct
waveform-streaming = FLUX
waveform-unavailable = Pas de forme d'onde pour ce morceau
waveform-preset-progress = Progression
waveform-preset-solid = Plein
waveform-preset-outline = Contour
waveform-preset-stereo = Stéréo
waveform-preset-blocks = Blocs

## welcome- (accueil)

welcome-add-folder = Ajouter un dossier
welcome-folder-added = { $folder } est maintenant dans la bibliothèque ; ses morceaux apparaissent à mesure qu'ils sont lus
welcome-folder-busy = La bibliothèque est occupée ; ajoutez { $folder } à nouveau quand elle aura fini
welcome-and = et
welcome-back = Retour
welcome-card-menubar-title = Barre de menus
welcome-card-music-title = Musique
welcome-card-panels-title = Panneaux
welcome-card-playback-title = Lecture
welcome-card-rearranging-title = Réorganisation
welcome-card-settings-title = Paramètres
welcome-close = Fermer
welcome-design-mode-note = La réorganisation nécessite le mode conception, activé par défaut en haut de ce menu. Désactivé, il verrouille la disposition pour qu'une installation terminée ne bouge pas.
welcome-done = Terminé
welcome-drop-note = Déposez-le sur le bord d'un panneau pour diviser à cet endroit ou au milieu pour partager un groupe d'onglets ; « Détacher » dans son menu lui donne une fenêtre à part.
welcome-key-left-click = Clic gauche
welcome-key-middle-mouse = Bouton du milieu
welcome-layout-note = Enregistrez un agencement comme disposition ; un espace de travail réunit dispositions et palette en un style partageable.
welcome-menu-add = Ajouter au menu des applications
    .description = Ajouter une entrée de lanceur et des associations de fichiers pour cette AppImage
welcome-menu-failed = Impossible d'ajouter l'entrée de menu
welcome-menu-not-now = Pas maintenant
welcome-menu-note = Une AppImage ne s'enregistre pas d'elle-même. Ceci ajoute une entrée de lanceur et les associations des fichiers audio ; rien ne change hors de votre dossier personnel.
welcome-menu-title = Ajouter zyv à votre menu des applications ?
welcome-menubar-after = deux fois pour la laisser affichée.
welcome-menubar-before = Barre de menus masquée, maintenez
welcome-menubar-mid = pour la faire flotter au-dessus du dock, ou appuyez sur
welcome-music-note = zyv l'analyse dans la bibliothèque et les fichiers restent où ils sont. D'autres dossiers s'ajoutent dans les paramètres, sous Bibliothèque.
welcome-next = Suivant
welcome-or = ou
welcome-panels-note = Chaque surface est un panneau, et le menu Panneaux de la barre de menus en ouvre d'autres.
welcome-playback-after = avancent ou reculent dans le morceau.
welcome-playback-before = lance ou met en pause la lecture ;
welcome-quickplay-after = et il joue.
welcome-quickplay-before = ouvre la lecture rapide : tapez un morceau, appuyez sur
welcome-rearrange-after = n'importe où dans un panneau pour le déplacer.
welcome-rearrange-before = Faites glisser un onglet, ou maintenez
welcome-settings-hint-after = ouvre les paramètres : la palette, la transparence et le comportement.
welcome-shelf-caption = En choisir un remplace le style de la fenêtre principale et termine la visite. Cette fenêtre reste disponible sous Application > Accueil.
welcome-stage-lead-quick-start = Choisissez un espace de travail et la fenêtre principale bascule dessus : dispositions, palette, tout le style.
welcome-stage-lead-welcome = Un lecteur de musique et une bibliothèque que vous agencez vous-même.
welcome-stage-title-quick-start = Démarrage rapide
welcome-stage-title-welcome = Bienvenue dans zyv
welcome-step-hint-after = , ou avec les boutons ci-dessous.
welcome-step-hint-before = Avancez avec
welcome-tile-by = par { $author }
welcome-tour-intro = Une visite rapide de l'endroit où la musique arrive et de celui où se règle le style. Elle se termine sur l'étagère des espaces de travail fournis, un clic chacun.
welcome-window-title = zyv - Accueil

## window- (commandes de fenêtre)

window-controls-close = Fermer
window-controls-maximize = Agrandir
window-controls-mini-toggle = Bascule mini
window-controls-minimize = Réduire
window-controls-pieces = Boutons
    .description = Faites glisser le long de la barre pour réordonner ; faites glisser entre les rangées, ou utilisez le x et le plus d'une puce, pour masquer et afficher. La bascule mini apparaît dès qu'une disposition mini est attribuée
window-controls-pin = Épingler
window-controls-pin-mini-only = Épingler seulement en mini
    .description = N'afficher l'épingle que lorsque la fenêtre est en disposition mini. L'épinglage sous Wayland nécessite KWin et une installation hors Flatpak
window-controls-pin-tip-off = Ne plus garder au-dessus des autres fenêtres
window-controls-pin-tip-on = Garder au-dessus des autres fenêtres
window-controls-style = Style
    .description = Icônes plates, ou les feux tricolores de macOS
window-controls-style-icons = Icônes
window-controls-title = Commandes de fenêtre
window-controls-traffic-lights = Feux tricolores

## workspace- (espaces de travail)

workspace-apply-body = Cela remplace tout le style : dispositions, palette, apparence.
workspace-apply-failed = Cet espace de travail n'a pas pu être lu, rien n'a donc changé.
workspace-apply-imported-body = Il est enregistré dans vos espaces de travail. L'appliquer maintenant remplace tout le style : dispositions, palette, apparence.
workspace-apply-imported-title = « { $name } » importé
workspace-apply-screen-shader-named = Applique le shader de surimpression { $name } sur toute la fenêtre.
workspace-apply-screen-shader-plain = Applique un shader de surimpression sur toute la fenêtre.
workspace-apply-shader-count =
    { $count ->
            [one] Inclut { $count } shader : { $names }
            [many] Inclut { $count } shaders : { $names }
           *[other] Inclut { $count } shaders : { $names }
        }
workspace-requires-missing =
    { $count ->
            [one] Utilise un plugin qui ne tourne pas : { $plugins }
            [many] Utilise { $count } plugins qui ne tournent pas : { $plugins }
           *[other] Utilise { $count } plugins qui ne tournent pas : { $plugins }
        }
workspace-apply-shaders-approve-body = Approuver les laisse tourner sur cette machine. Appliquer sans eux laisse le style dépouillé, les shaders restant dans son pool.
workspace-apply-shaders-plain-body = Appliquer sans eux laisse le style dépouillé, les shaders restant dans son pool.
workspace-byline-author = par { $author }
workspace-byline-version = version { $version }
workspace-context-add-panel = Ajouter un panneau
workspace-dialog-apply = Appliquer
workspace-dialog-apply-title = Appliquer « { $name } » ?
workspace-dialog-approve-apply = Approuver et appliquer
workspace-dialog-cancel = Annuler
workspace-dialog-close = Fermer
workspace-dialog-close-title = Fermer « { $name } » ?
workspace-dialog-export = Exporter
workspace-dialog-layout-name-placeholder = Nom de la disposition
workspace-dialog-not-now = Pas maintenant
workspace-dialog-overwrite = Écraser
workspace-dialog-overwrite-title = Écraser « { $name } » ?
workspace-dialog-save = Enregistrer
workspace-dialog-save-layout-title = Enregistrer la disposition
workspace-dialog-save-workspace-title = Enregistrer l'espace de travail
workspace-dialog-with-shaders = Avec les shaders
workspace-dialog-without-shaders = Sans les shaders
workspace-dialog-workspace-name-placeholder = Nom de l'espace de travail
workspace-drop-add-queue = Ajouter à la file d'attente
workspace-drop-play-now = Lire maintenant
workspace-hint-or = ou
workspace-hint-then = puis
workspace-import = Importer
workspace-launcher-hint = Ajoutez votre premier panneau pour commencer, ou choisissez un préréglage sous Espace de travail > Appliquer un espace de travail
workspace-launcher-need-help = Besoin d'aide ?
workspace-launcher-open-welcome = Ouvrir la fenêtre d'accueil
workspace-launcher-title = Une fenêtre vide
workspace-layout-apply-body = Cela remplace la disposition actuelle de cette fenêtre.
workspace-layout-overwrite-body = Cela remplace la disposition enregistrée par l'actuelle.
workspace-layout-preset-restore-failed = Le préréglage de disposition de cette fenêtre n'a pas pu être restauré, elle démarre donc vide.
workspace-layout-restore-failed = La disposition enregistrée n'a pas pu être restaurée, cette fenêtre démarre donc vide.
workspace-mini-tip-back = Revenir à la disposition complète
workspace-mini-tip-shrink = Réduire en mini-lecteur
workspace-overwrite-body = Cela remplace l'espace de travail enregistré par le style actuel.
workspace-panel-locked-close-body = Ce panneau est épinglé en place. Le fermer le retire de la disposition.
workspace-save-current = Enregistrer l'actuel
workspace-screen-shader-hint-before = Désactivez-le à tout moment avec
workspace-workspace-restore-failed = La disposition de l'espace de travail n'a pas pu être restaurée, cette fenêtre démarre donc vide.
workspace-shipped-default = (Par défaut)
workspace-shipped-default-blurb = zyv tel qu'il sort de la boîte : surfaces translucides sur le bureau, pas de cadre de fenêtre, couleurs de pochette désactivées. Le point de départ dont chaque autre style ici s'écarte.
workspace-shipped-critters-blurb = Toute l'application comme une estampe en 1 bit : un tramage ordonné sur chaque surface, des tons qui s'écrasent avec l'infra-basse et un mur de bruit qui se tord avec le morceau, d'après les estampes qui l'ont inspiré.
workspace-shipped-diffuse-blurb = Seulement l'album en cours : la pochette et la carte de lecture en un seul groupe qui remplit la fenêtre, surfaces transparentes sur l'arrière-plan, sans jointures. La bibliothèque, la file d'attente et les paroles attendent dans un tiroir au bord droit, qui glisse sur la musique quand on survole la poignée. Monochrome, pour que la couleur vienne des pochettes.
workspace-shipped-metro-blurb = Panneaux plats et lignes aérées en Segoe UI, avec les couleurs de pochette activées pour que toute la palette suive la pochette en cours.
workspace-shipped-phosphor-blurb = Tout en chasse fixe. Consolas, vert sur noir, pas de pochette dans la lecture rapide : un terminal qui se trouve jouer de la musique.
workspace-shipped-vinylux-blurb = Un rendu circulaire de CD pour la pochette, les champs de métadonnées à gauche et des morceaux groupés par album avec des points de notation.
workspace-shipped-dentreck-blurb = La disposition avec laquelle tout ce projet est en désaccord. Panneaux opaques, colonnes de filtre par artiste et album, un tableau de morceaux dense et la barre de menus là où elle a toujours été.
workspace-shipped-llama-klangor-blurb = Un autre lecteur classique tel que vous vous en souvenez plutôt que tel qu'il était : Tahoma, sombre, sans cadre, un spectre en pointillés en haut et un mode store dans la disposition mini.

## dictionary- (dictionnaire)

dictionary-summary-ipadic = Le dictionnaire japonais derrière les lectures des kanji. Sans lui, les kana et le hangul se romanisent toujours et le chinois se lit toujours en pinyin, mais un titre en kanji est ignoré
font-picker-default = Par défaut
font-picker-search = Rechercher une police
status-report-indexed = { $count } indexés
status-report-unchanged = { $count } inchangés
status-report-untagged = { $count } sans tags
status-report-removed = { $count } retirés
status-report-unreachable =
    { $count ->
        [one] { $count } dossier inaccessible
        [many] { $count } dossiers inaccessibles
       *[other] { $count } dossiers inaccessibles
    }
status-report-stopped-early = arrêté avant la fin
status-report-updated = { $count } mis à jour
status-report-renamed = { $count } renommés

## reason-
reason-no-connection = pas de connexion
reason-not-utf8 = le contenu n'est pas de l'UTF-8 valide
reason-cut-short = la requête a été interrompue : une commande attend
reason-bad-url = adresse invalide
reason-unknown-scheme = l'adresse n'est ni en http ni en https
reason-too-many-redirects = trop de redirections
reason-bad-status = la ligne d'état de la réponse est illisible
reason-bad-header = un en-tête de la réponse est illisible
reason-http-error = erreur du protocole HTTP
reason-bad-proxy = réglage de proxy invalide
reason-proxy-unreachable = le proxy est injoignable
reason-proxy-refused = le proxy a refusé les identifiants
reason-host-not-found = le nom d'hôte est introuvable
reason-connect-failed = la connexion n'a pas pu être établie
reason-network-error = la connexion a été interrompue
reason-service-returned = le service a répondu { $status }
reason-server-returned = le serveur a répondu { $status }
reason-no-trash = aucune corbeille utilisable
reason-not-trashed = n'a pas pu être mis à la corbeille
reason-not-appimage = zyv ne tourne pas depuis une AppImage
reason-no-data-folder = aucun dossier de données utilisateur où placer l'entrée
reason-nothing-to-measure = il ne reste rien à mesurer
reason-nothing-to-analyze = il ne reste rien à analyser
reason-nothing-to-romanize = il ne reste rien à romaniser
reason-cancelled = annulé
reason-server-error = le serveur a renvoyé une erreur
reason-unrecognized-answer = la réponse n'a pas été comprise
reason-no-token = aucun jeton dans la réponse
reason-no-session = aucune session dans la réponse
reason-no-weights = ce modèle n'a pas de poids
reason-no-audiodb-key = aucune clé TheAudioDB
reason-no-acoustid-key = aucune clé d'application AcoustID
reason-no-image = le serveur n'a renvoyé aucune image
reason-system-eacces = permission refusée
reason-system-eperm = opération non permise
reason-system-enoent = fichier ou dossier introuvable
reason-system-enospc = plus de place sur le disque
reason-system-edquot = quota de disque dépassé
reason-system-erofs = le disque est en lecture seule
reason-system-eexist = existe déjà
reason-system-eisdir = est un dossier
reason-system-enotdir = une partie du chemin n'est pas un dossier
reason-system-enotempty = le dossier n'est pas vide
reason-system-eio = erreur d'entrée/sortie
reason-system-ebusy = fichier ou périphérique occupé
reason-system-etxtbsy = le fichier est en cours d'utilisation
reason-system-exdev = se trouve sur un autre système de fichiers
reason-system-enametoolong = le nom est trop long
reason-system-eloop = trop de liens symboliques
reason-system-emfile = trop de fichiers ouverts
reason-system-enomem = mémoire insuffisante
reason-system-econnrefused = connexion refusée
reason-system-etimedout = délai de connexion dépassé
reason-system-ehostunreach = l'hôte est injoignable
reason-system-enetunreach = le réseau est injoignable
reason-system-econnreset = la connexion a été réinitialisée
reason-system-epipe = la connexion a été fermée
