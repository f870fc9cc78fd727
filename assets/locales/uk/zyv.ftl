### Українська локаль zyv (uk). Дзеркалить вихідний ресурс en-CA ключ у ключ
### і в тому самому порядку.
###
### Глосарій (одне слово на одне поняття):
###   track — трек; album — альбом; queue — черга; playlist — плейлист;
###   panel — панель; workspace — робочий простір; layout — макет;
###   shader — шейдер; preset — пресет; scrobble — скроблінг (скроблити);
###   pass — прохід; library — бібліотека; artist — виконавець;
###   cover — обкладинка; tag — тег; chip — плашка; bookmark — закладка;
###   favourite — улюблене; seek bar — смуга перемотування.

## about- (Про програму)

about-check-failed = Не вдалося з’єднатися з GitHub
about-check-for-updates = Перевірити оновлення
about-checking = Перевірка...
about-download = Завантажити
about-downloading = Завантаження... { $percent }%
about-get-it = Отримати
about-license-lead = Ліцензія:
about-notice-lead = Сторонні компоненти:
about-release-notes = Примітки до випуску
about-restart-now = Перезапустити зараз
about-up-to-date = У вас найновіша версія
about-update-failed = Не вдалося оновити: { $error }
about-version = Версія { $version }
about-version-available = Доступна версія { $version }
about-version-ready = Версія { $version } готова
about-window-title = zyv - Про програму
about-copyright = Авторські права

## ago- (минулий час)

ago-just-now = щойно
ago-minutes = { $count } хв тому
ago-hours = { $count } год тому
ago-days = { $count } дн. тому
ago-weeks = { $count } тиж. тому
ago-years = { $count } р. тому

## align- (вирівнювання)

align-row = Вирівнювання
    .description = Куди зсувається вміст, коли панель має вільне місце

## arrange- (розташування)

arrange-shown = Показані
    .description = Розміщені плашки в тому порядку, у якому вони показуються
arrange-hidden = Приховані
    .description = Нерозміщені плашки; перетягніть одну вгору, щоб показати її
arrange-add-row = Додати рядок

## art- (карусель альбомів)

art-always = Тримати обкладинки відсуненими, навіть коли нічого не грає; повністю показується лише обкладинка під курсором
art-convert = Конвертувати...
    .description = Конвертувати вибрані треки в інший формат
art-covers-section = Обкладинки
art-desaturate = Знебарвлювати всі обкладинки, крім альбому, що грає; наведення курсора повертає обкладинці колір
art-dim-while-playing = Притіняти всі обкладинки, крім альбому, що грає; наведення курсора знову її освітлює
art-disc-style = Стиль диска
art-edit-tags = Редагувати теги...
    .description = Відкрити редактор тегів для вибраних треків
art-fill-panel = Заповнити панель
art-follow-description = Прокручувати до альбому, що грає, щоразу, коли змінюється трек
art-glow = Сяйво
art-label-position = Положення підпису
art-letter-rail = Алфавітна смуга
art-layout-section = Макет
art-perspective = Перспектива
art-recede = Віддалення
art-spacing = Інтервал
art-stride = Крок
art-visible = Видимі обкладинки
art-tilt = Нахил
art-reflections = Відображення
art-resume-description = Повертатися до альбому, що грає, коли ви припиняєте переглядати
art-shadows = Тіні
art-smooth-description = Плавно переходити до альбому замість стрибка
art-title = Карусель альбомів
art-vertical-layout = Вертикальний макет
art-preset-gallery = Галерея
art-preset-spotlight = Прожектор
art-preset-browse = Перегляд
art-preset-jukebox = Музичний автомат

## artist- (сітка виконавців)

artist-grid-clear-picked = Скинути вибраних виконавців
    .description = Скинути виконавців, вибраних у цій сітці
artist-grid-desaturate = Знебарвлювати під час відтворення
    .description = Робити сірими всі плитки, крім виконавця, що грає; при наведенні плитці повертається колір
artist-grid-dim-while-playing = Притіняти під час відтворення
    .description = Притіняти всі плитки, крім виконавця, що грає; при наведенні плитка знову світлішає
artist-grid-follow-description = Прокручувати до виконавця, що грає, щоразу, коли змінюється трек
artist-grid-group-mode = Одна плитка на
    .description = Виконавець альбому залишає гостей запису на плитці того, хто його випустив; виконавець треку виносить кожну участь на окрему плитку
artist-grid-pick-filters = Вибір фільтрує бібліотеку
    .description = Клацання по виконавцю звужує до нього всі панелі, що стежать за спільним пошуком; якщо вимкнено, клацання — просто вибір
artist-grid-play-artists =
    { $count ->
        [one] Відтворити { $count } виконавця
        [few] Відтворити { $count } виконавців
        [many] Відтворити { $count } виконавців
       *[other] Відтворити { $count } виконавця
    }
artist-grid-portraits = Портрети виконавців
    .description = Показувати власне фото кожного виконавця, знайдене один раз за іменем і збережене на диску; якщо вимкнено, показується обкладинка першого альбому
artist-grid-resume-description = Повертатися до виконавця, що грає, коли ви припиняєте переглядати
artist-grid-section-grouping = Групування
    .description = Як виконавці групуються в плитки
artist-grid-show-names = Показувати імена
    .description = Підписувати виконавця під кожною плиткою, а не лише при наведенні
artist-grid-smooth-description = Плавно переходити до виконавця замість стрибка
artist-grid-tally =
    { $albums ->
        [one] { $albums } альбом, треків: { $tracks }
        [few] { $albums } альбоми, треків: { $tracks }
        [many] { $albums } альбомів, треків: { $tracks }
       *[other] { $albums } альбому, треків: { $tracks }
    }
artist-grid-track-artist = Виконавець треку
    .description = Окрема плитка для кожного виконавця треку
artist-grid-preset-spotlight = Прожектор
artist-grid-preset-compact = Компактно
artist-grid-preset-browse = Перегляд
artist-grid-preset-shelf = Полиця
artist-grid-preset-portraits = Портрети

## autoeq- (AutoEq)

autoeq-window-title = AutoEq
autoeq-placeholder = Пошук навушників або IEM (напр., HD 600, AirPods, Zero)...
autoeq-search = Пошук в AutoEq
autoeq-searching = Пошук...
autoeq-loading = Завантаження бази AutoEq...
autoeq-none = Немає профілів навушників для «{ $text }»
autoeq-failed = Помилка AutoEq: { $reason }
autoeq-apply = Застосувати
autoeq-applied = Застосовано
autoeq-import-file = Імпортувати файл пресету
autoeq-save = Зберегти
autoeq-saved = Збережено
    .description = Цей профіль збережено на цьому комп’ютері
autoeq-saved-info = Збережено як «{ $name }»
autoeq-save-failed = Не вдалося записати файл пресету
autoeq-applied-info = Застосовано: { $name } ({ $source })
autoeq-applied-info-preamp = Застосовано: { $name } ({ $source }), попереднє підсилення { $db } дБ
autoeq-imported-info = Імпортовано: { $name }
autoeq-imported-info-preamp = Імпортовано: { $name }, попереднє підсилення { $db } дБ
autoeq-read-failed = Не вдалося відкрити файл: { $reason }
autoeq-parse-failed = Не вдалося прочитати профіль: { $reason }
autoeq-import-untitled = Власний

## bake- (вбудовування метаданих)

bake-window-title = zyv - Вбудувати збережені метадані
bake-title = Вбудувати збережені метадані
bake-intro = Записує збережені метадані в самі файли, щоб їх бачив і інший плеєр. Нічого не перераховується.
bake-formats = Лише MP3 і FLAC; інші формати й треки CUE пропускаються
bake-source-lyrics = Тексти пісень
bake-source-gain = ReplayGain
bake-source-acoustic = Акустичні описи
bake-detail-nothing = немає збережених даних для вбудовування
bake-detail-only-skipped = нічого записувати, пропущено: { $skipped }
bake-detail-writes =
    { $count ->
        [one] { $count } файл до запису
        [few] { $count } файли до запису
        [many] { $count } файлів до запису
       *[other] { $count } файлу до запису
    }
bake-detail-writes-skipped =
    { $count ->
        [one] { $count } файл до запису, пропущено: { $skipped }
        [few] { $count } файли до запису, пропущено: { $skipped }
        [many] { $count } файлів до запису, пропущено: { $skipped }
       *[other] { $count } файлу до запису, пропущено: { $skipped }
    }
bake-error-read = Не вдалося прочитати бібліотеку: { $error }
bake-survey-counting = Перегляд бібліотеки...
bake-survey-progress = Читання тегів: { $done } з { $total }
bake-nothing-to-embed = Нічого вбудовувати: файли вже містять усе, що зберіг zyv
bake-rewrites =
    { $count ->
        [one] Буде перезаписано { $count } файл
        [few] Буде перезаписано { $count } файли
        [many] Буде перезаписано { $count } файлів
       *[other] Буде перезаписано { $count } файлу
    }
bake-hint-before = Натисніть
bake-hint-key = Enter
bake-hint-after = для вбудовування
bake-embed = Вбудувати
bake-cancel = Скасувати
bake-summary-files =
    { $count ->
        [one] { $count } файл
        [few] { $count } файли
        [many] { $count } файлів
       *[other] { $count } файлу
    }
bake-summary-updated = оновлено: { $files }
bake-summary-stopped = Зупинено після оновлення: { $files }
bake-summary-skipped = , пропущено: { $count }
bake-summary-failed = , з помилкою: { $count }

## biography- (біографія)

biography-active-between = Активність: { $from }–{ $to }
biography-active-since = Активність від { $from }
biography-background = Тло
    .description = Фан-арт виконавця за текстом, приглушений і згасаючий донизу
biography-background-opacity = Непрозорість тла
    .description = Наскільки сильно фан-арт проступає за текстом
biography-cycle = Змінювати фото в шапці
    .description = Перебирати банер і фан-арти виконавця в шапці з плавною зміною й гортати їх вручну стрілками, що з'являються при наведенні
biography-cycle-interval = Інтервал зміни
    .description = Скільки тримається кожне зображення шапки, перш ніж проявиться наступне
biography-fill-width = На всю ширину
    .description = Дозволити високій шапці зайняти всю ширину, а не лишатися обмеженою й по центру
biography-flag = Прапор країни
    .description = Показувати країну прапором, а не дволітерним кодом
biography-from-lastfm = З Last.fm
biography-header-banner = Смуга-банер
    .description = Широка смуга з логотипом виконавця з TheAudioDB, у шапці
biography-header-blur = Вписати з розмитим тлом
    .description = Без пропорцій вписати все зображення в смугу поверх його розмитої копії, а не обрізати
biography-header-fanart = Фан-арт
    .description = Фан-арти виконавця 16:9 з TheAudioDB, у шапці
biography-header-height = Висота шапки
    .description = Висота смуги шапки в px і межа для шапки у власних пропорціях
biography-header-image = Фото в шапці
    .description = Широкий банер виконавця вгорі або портрет, якщо банера немає
biography-header-overlay = Назва на шапці
    .description = Накладати ім'я, походження й роки на низ зображення шапки, а не під ним
biography-keep-aspect = Зберігати пропорції
    .description = Показувати шапку в її власних пропорціях, а не обрізати по смузі
biography-listeners-count =
    { $count ->
        [one] { $count } слухач
        [few] { $count } слухачі
        [many] { $count } слухачів
       *[other] { $count } слухача
    }
biography-load-failed = Не вдалося завантажити { $name }: { $reason }
biography-looking-up = Пошук: { $name }
biography-name-source = Ім’я з
    .description = Який тег називає виконавця: виконавець самого треку або виконавець альбому для збірки чи запису з багатьма гостями
biography-no-artist-tag = Немає тегу виконавця
    .description = Показується, коли трек, що грає, не має тегу виконавця
biography-no-text = Біографії ще немає
biography-not-found = Нічого не знайдено для { $name }
biography-plays-count =
    { $count ->
        [one] { $count } прослуховування
        [few] { $count } прослуховування
        [many] { $count } прослуховувань
       *[other] { $count } прослуховування
    }
biography-profile = Походження й роки
    .description = Код країни й роки активності з TheAudioDB
biography-refresh = Оновити біографію
biography-seconds = { $count } с
biography-similar-artists = Схожі виконавці
    .description = Схожі виконавці за даними прослуховувань, плашками: клацання переводить картку на одного з них, а значок пошуку в тих, що є в медіатеці, вибирає їх у пошуку
biography-similar-heading = Схожі
biography-stats = Статистика
    .description = Слухачі й прослуховування на Last.fm, під іменем
biography-tags = Теги
    .description = Жанрові теги рядом плашок
biography-title = Біографія
biography-top-tracks = Популярні треки
    .description = Найпопулярніші треки на Last.fm: клацання грає ті, що є в медіатеці, а плюс ставить у чергу
biography-top-tracks-count = Кількість треків
    .description = Скільки популярних треків показувати
biography-top-tracks-heading = Популярні треки
biography-preset-reader = Читач
biography-preset-poster = Постер
biography-preset-discover = Відкриття
biography-preset-compact = Компактно

## bookmark- (закладка)

bookmark-new-title = Нова закладка
bookmark-edit-title = Редагувати закладку
bookmark-window-title = zyv - { $verb }
bookmark-name = Назва
bookmark-name-placeholder = Необов’язково, замість порожньої назви буде час
bookmark-position = На { $time }
bookmark-color = Колір
    .description = Колір позначки закладки на смузі перемотування
bookmark-color-accent = Акцент теми
bookmark-color-custom = Власний...
bookmark-color-red = Червоний
bookmark-color-orange = Помаранчевий
bookmark-color-yellow = Жовтий
bookmark-color-green = Зелений
bookmark-color-teal = Бірюзовий
bookmark-color-blue = Синій
bookmark-color-purple = Фіолетовий
bookmark-color-pink = Рожевий
bookmark-save = Зберегти
bookmark-hint-before = Натисніть
bookmark-hint-key = Enter
bookmark-hint-after = для збереження
bookmark-menu-play = Відтворити звідси
    .description = Відтворити трек від цієї закладки
bookmark-menu-rename = Перейменувати...
bookmark-menu-color = Колір
bookmark-menu-move = Перемістити до позиції відтворення
bookmark-menu-remove = Видалити
bookmark-menu-remove-many =
    { $count ->
        [one] Видалити { $count } закладку
        [few] Видалити { $count } закладки
        [many] Видалити { $count } закладок
       *[other] Видалити { $count } закладки
    }

## bookmarks- (список закладок)

bookmarks-title = Закладки
bookmarks-empty = Закладок ще немає. Натисніть M під час відтворення треку, щоб поставити закладку, або Shift+M, щоб дати їй назву.

## button- (кнопки)

button-state-playback = Відтворення
button-state-playback-playing = Грає
button-state-playback-paused = Пауза
button-state-repeat = Повтор
button-state-repeat-off = Вимк.
button-state-repeat-all = Черга
button-state-repeat-one = Трек
button-state-shuffle = Порядок перемішування
button-state-shuffle-random = Випадковий
button-state-shuffle-similar = Схожі
button-state-shuffling = Перемішування
button-state-shuffling-on = Увімк.
button-state-shuffling-off = Вимк.
button-state-mute = Без звуку
button-state-mute-muted = Звук вимкнено
button-state-mute-unmuted = Звук увімкнено
button-state-stop-after = Стоп після треку
button-state-stop-after-armed = Заплановано
button-state-stop-after-off = Вимк.
button-state-ab-repeat = Повтор A-B
button-state-ab-repeat-off = Без позначок
button-state-ab-repeat-a-set = A позначено
button-state-ab-repeat-looping = Повторюється
button-state-continuation = Грати далі
button-state-continuation-off = Вимк.
button-state-continuation-continue = За списком
button-state-continuation-weighted = Спершу непрослухане
button-state-stop = Стоп
button-state-stop-active = Щось завантажено
button-state-stop-idle = Нічого не завантажено
button-state-crossfade = Плавний перехід
button-state-crossfade-off = Вимк.
button-state-crossfade-on = Увімк.
button-state-crossfade-albums = Перехід усередині альбомів
button-state-crossfade-albums-off = Вимк.
button-state-crossfade-albums-on = Увімк.
button-state-sleep = Таймер сну
button-state-sleep-armed = Заплановано
button-state-sleep-off = Вимк.
button-state-eq = Еквалайзер
button-state-eq-on = Увімк.
button-state-eq-off = Вимк.
button-state-exclusive-output = Монопольний вивід
button-state-exclusive-output-on = Увімк.
button-state-exclusive-output-off = Вимк.
button-state-replaygain = ReplayGain
button-state-replaygain-off = Вимк.
button-state-replaygain-track = Трек
button-state-replaygain-album = Альбом
button-state-theme = Тема
button-state-theme-dark = Темна
button-state-theme-light = Світла
button-state-design-mode = Режим дизайну
button-state-design-mode-on = Увімк.
button-state-design-mode-off = Вимк.
button-state-resize-lock = Блокування розміру панелей
button-state-resize-lock-locked = Заблоковано
button-state-resize-lock-unlocked = Розблоковано
button-state-menubar = Рядок меню
button-state-menubar-shown = Показано
button-state-menubar-hidden = Приховано
button-state-decorations = Рамка системи
button-state-decorations-on = Увімк.
button-state-decorations-off = Вимк.
button-state-art-theming = Тема з пісні
button-state-art-theming-on = Увімк.
button-state-art-theming-off = Вимк.
button-state-quit-to-tray = Лишатися в треї
button-state-quit-to-tray-on = Увімк.
button-state-quit-to-tray-off = Вимк.
button-state-seams = Шви панелей
button-state-seams-on = Увімк.
button-state-seams-off = Вимк.
button-state-readings = Читання імен
button-state-readings-on = Увімк.
button-state-readings-off = Вимк.
button-state-scrobbling = Скроблінг
button-state-scrobbling-on = Увімк.
button-state-scrobbling-off = Вимк.
button-state-discord = Статус у Discord
button-state-discord-on = Увімк.
button-state-discord-off = Вимк.
button-state-broadcast = Потік Icecast
button-state-broadcast-on = Увімк.
button-state-broadcast-off = Вимк.
button-state-capture = Запис пісень
button-state-capture-on = Увімк.
button-state-capture-off = Вимк.
button-state-favourite = Улюблене
button-state-favourite-on = Улюблене
button-state-favourite-half = Улюблене з одного боку
button-state-favourite-off = Не в улюбленому
button-state-favourite-none = Нічого позначати
button-state-mini = Міні-макет
button-state-mini-mini = Міні
button-state-mini-primary = Основний
button-state-watch-folders = Стежити за теками
button-state-watch-folders-on = Увімк.
button-state-watch-folders-off = Вимк.
button-state-post-shader = Шейдер поверх
button-state-post-shader-on = Увімк.
button-state-post-shader-off = Вимк.
button-state-backdrop-shader = Шейдер тла
button-state-backdrop-shader-on = Увімк.
button-state-backdrop-shader-off = Вимк.
button-state-backdrop-all-windows = Тло в усіх вікнах
button-state-backdrop-all-windows-on = Увімк.
button-state-backdrop-all-windows-off = Вимк.
button-state-milkdrop-backdrop = Тло Milkdrop
button-state-milkdrop-backdrop-on = Увімк.
button-state-milkdrop-backdrop-off = Вимк.
button-state-milkdrop-hard-cuts = Різкі переходи Milkdrop
button-state-milkdrop-hard-cuts-on = Увімк.
button-state-milkdrop-hard-cuts-off = Вимк.
button-state-milkdrop-lock = Фіксація пресету Milkdrop
button-state-milkdrop-lock-locked = Зафіксовано
button-state-milkdrop-lock-unlocked = Не зафіксовано
button-editor-section-buttons = Кнопки
button-editor-section-layout = Макет
    .description = Кнопки на смузі по порядку. Кожна кнопка спершу лежить у лотку нижче, а перетягування назад униз прибирає її зі смуги без видалення.
button-editor-add = Додати кнопку
button-editor-empty = Кнопок ще немає. Додайте одну й виберіть, що вона робить.
button-editor-unnamed = Без команди
button-editor-action = Команда
    .description = Що робить клацання по цій кнопці.
button-editor-action-none = Виберіть команду
button-editor-action-search = Пошук команд
button-editor-action-empty = Немає збігів
button-editor-state = Стежить за
    .description = Стан плеєра, за яким ідуть значок, колір і підказка цієї кнопки.
button-editor-state-none = Нічим
button-editor-case-always = Завжди
button-editor-preview = Попередній перегляд
button-editor-icon = Значок
button-editor-icon-none = Немає
button-editor-icon-search = Пошук значків
button-editor-color = Колір
button-editor-tip = Підказка
button-editor-tip-placeholder = Що показує підказка при наведенні

## choice- (вибір)

choice-both = Обидва
choice-dim = Притінити
choice-hide = Сховати

## columns- (стовпці)

columns-album-artist-sort = Сортування виконавця альбому
columns-album-sort = Сортування альбому
columns-artist-sort = Сортування виконавця
columns-bits = Біти
columns-bpm = BPM
columns-codec = Кодек
columns-cover = Обкладинка
columns-fav = Улюбл.
columns-gain = Підсилення
columns-kbps = кбіт/с
columns-khz = кГц
columns-name = Назва
columns-number = Номер
columns-scanned = Проскановано
columns-similar = Схожість
columns-source = Джерело
columns-title-sort = Сортування назви

## composite- (складена панель)

composite-add-panel = Додати панель
composite-host-settings = Налаштування: { $host }
composite-move-left = Посунути ліворуч
composite-move-right = Посунути праворуч
composite-remove = Прибрати
composite-replace = Замінити

## console- (консоль)

console-clear = Очистити
console-copy = Копіювати
console-empty-filtered = Нічого на цих рівнях
console-empty-none = Журнал ще порожній
console-filter-error = Помилка
console-filter-info = Інфо
console-filter-warn = Попередж.
console-follow = Стежити
console-line-count =
    { $count ->
        [one] { $count } рядок
        [few] { $count } рядки
        [many] { $count } рядків
       *[other] { $count } рядка
    }
console-open-button = Відкрити консоль
console-reveal = Показати у файлах
console-window-title = zyv - Консоль

## content- (вміст)

content-filter = Фільтр
content-no-track = Немає треку
content-total-genres = Жанри
content-total-time = Загальний час

## convert- (конвертування)

convert-arg-names-file = «{ $token }» називає файл; місце призначення визначають тека й шаблон
convert-section-output = Вихід
convert-section-preview = Попередній перегляд
convert-arg-not-flag-or-value = «{ $token }» — не прапорець і не значення для нього
convert-check-wrote-nothing = ffmpeg завершився без помилок, але нічого не записав
convert-custom-ext-empty = Розширення визначає контейнер, тож воно потрібне
convert-custom-ext-invalid = «{ $ext }» — не назва контейнера; лише літери й цифри, без крапки
convert-dialog-browse = Огляд...
convert-dialog-check-passed = ffmpeg закодував із цими параметрами мить тиші, отже вони працюють
convert-dialog-check-waiting = Перевірка в ffmpeg, щойно ви припините вводити
convert-dialog-checking = Перевірка в ffmpeg...
convert-dialog-choose-folder = Виберіть теку для запису
convert-dialog-convert-button = Конвертувати
convert-dialog-custom-label = Власний
convert-dialog-custom-menu-item = Власний...
convert-dialog-custom-note = Аргументи діляться за пробілами, тож без лапок; для власних форматів вбудовані обкладинки не копіюються
convert-dialog-format-not-ready = Введений формат ще не пройшов перевірку ffmpeg
convert-dialog-label-extension = розширення
convert-dialog-label-format = формат
convert-dialog-label-into = у
convert-dialog-label-named = з назвою
convert-dialog-mirror = Повторювати теки бібліотеки
convert-dialog-nothing-to-convert = Нічого конвертувати: усі рядки пропущено
convert-dialog-pattern-help = / створює теку, формат задає розширення
convert-dialog-pick-folder = Виберіть теку для запису
convert-dialog-span-note =
    { $count ->
        [one] { $count } трек вирізано з образу CUE й позначено тегами з бібліотеки
        [few] { $count } треки вирізано з образу CUE й позначено тегами з бібліотеки
        [many] { $count } треків вирізано з образу CUE й позначено тегами з бібліотеки
       *[other] { $count } трека вирізано з образу CUE й позначено тегами з бібліотеки
    }
convert-dialog-will-convert = Буде конвертовано { $count } з { $total }
convert-dialog-window-title = zyv - Конвертування
convert-ffmpeg-silent-failure = ffmpeg завершився з помилкою, не пояснивши причини
convert-flag-attach = -attach читає окремий файл, а це тут заборонено
convert-flag-f = Контейнер визначає розширення, тож -f задавати не можна
convert-flag-i = Вхід — це вибраний вами трек, тож -i задавати не можна
convert-flag-n = -n уже діє під час кожного запуску
convert-flag-y = Тут нічого не перезаписується, тож -y недоступний; наявне місце призначення пропускається
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 кбіт/с
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 кбіт/с
convert-preset-wav = WAV
convert-skip-duplicate = два треки отримують цю назву
convert-skip-exists = уже існує
convert-summary-failed = , з помилкою: { $count }
convert-summary-files =
    { $count ->
        [one] { $count } файл
        [few] { $count } файли
        [many] { $count } файлів
       *[other] { $count } файлу
    }
convert-summary-line = { $files } до { $dest }
convert-summary-skipped = , пропущено: { $count }
convert-summary-stopped = Зупинено; конвертовано { $files } до { $dest }
convert-version-answered = { $binary } запустився, але не повідомив версію

## cover- (обкладинка)

cover-art-back = Зворот
    .description = Показувати задню обкладинку
cover-art-disc = Диск
    .description = Показувати зображення диска
cover-art-front = Лице
    .description = Показувати передню обкладинку
cover-artwork = Зображення
    .description = Яке зображення показувати; якщо у файлі його немає, показується передня обкладинка
cover-disc-style = Стиль диска
    .description = Оформлювати зображення як CD або як наклейку вінілової платівки
cover-disc-off = Вимк.
cover-disc-cd = CD
    .description = Оформлювати зображення як CD
cover-disc-vinyl = Вініл
    .description = Оформлювати зображення як наклейку вінілової платівки
cover-editor-choose-image = Вибрати зображення
cover-editor-left-out = Пропущено, бо в їхній формат поки не можна записувати зображення: { $names }
cover-editor-left-out-more = { $names } і ще { $count }
    .description = Виберіть файл зображення для обкладинки
cover-editor-multiple = Різні
cover-editor-none = Немає
cover-editor-not-an-image = Цей файл — не зображення, яке zyv може вбудувати
cover-editor-not-decoded = Не вдалося декодувати це зображення
cover-editor-reading = Читання поточної обкладинки...
cover-editor-remove = Видалити
cover-editor-replace = Замінити
cover-editor-revert = Скасувати зміни
cover-editor-save-errors =
    { $count ->
        [one] Помилка в { $count } файлі; { $error }
        [few] Помилка в { $count } файлах; { $error }
        [many] Помилка в { $count } файлах; { $error }
       *[other] Помилка в { $count } файла; { $error }
    }
cover-editor-saving-progress = Збереження { $done }/{ $total }...
cover-editor-search-online = Шукати в мережі
cover-editor-slot-artist = Artist
cover-editor-section = Обкладинка
cover-editor-slot-back = Задня обкладинка
cover-editor-slot-front = Передня обкладинка
cover-editor-slot-media = Носій
cover-editor-will-remove = Буде видалено
cover-editor-window-title = zyv - Редактор обкладинок
cover-matcher-blocked-fetching = Отримання повного зображення...
cover-matcher-blocked-no-cover = Немає обкладинки для встановлення
cover-matcher-blocked-pick = Виберіть обкладинку, щоб її встановити
cover-matcher-cover-count =
    { $count ->
        [one] { $count } обкладинка
        [few] { $count } обкладинки
        [many] { $count } обкладинок
       *[other] { $count } обкладинки
    }
cover-matcher-editor-closed = Редактор обкладинок закрито
cover-matcher-no-covers = Обкладинок не знайдено
cover-matcher-search-failed = Пошук не вдався: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Встановити обкладинку
cover-matcher-setting = Встановлення...
cover-matcher-tile-info = { $provider }  { $width } пкс
cover-matcher-unsupported-format = Непідтримуваний формат зображення
cover-matcher-window-title = zyv - Пошук обкладинок
cover-spin = Обертання
    .description = Обертати диск під час відтворення; діє для зображення диска або стилю диска
cover-spin-disc = Обертати диск
cover-spin-ramp = Розгін обертання
    .description = Скільки часу диск набирає повну швидкість і скільки сповільнюється до зупинки
cover-spin-speed = Швидкість обертання
    .description = Повна швидкість, в обертах за хвилину
cover-stretch = Розтягування
    .description = Заповнити панель, не зберігаючи пропорцій зображення
cover-stretch-to-fill = Розтягнути на всю площу
cover-title = Обкладинка
cover-preset-turntable = Програвач платівок
cover-preset-cd-player = CD-програвач
cover-preset-disc-scan = Скан диска
cover-preset-preview = Попередній перегляд

## cue- (позначки)

cue-menu-insert = Вставити позначку тут
cue-menu-bookmark = Додати закладку тут
cue-menu-remove = Видалити позначку

## directory- (каталог станцій)

directory-window-title = Каталог радіостанцій
directory-placeholder = Шукати станції на radio-browser.info
directory-search = Пошук у каталозі
directory-add = Додати
directory-add-play = Додати й відтворити
directory-added = У ваших станціях
directory-searching = Пошук на radio-browser.info...
directory-none = У каталозі немає нічого для «{ $text }»
directory-failed = Каталог не відповів: { $reason }
directory-bitrate = { $kbps } кбіт/с

## dock- (док)

dock-empty-tab = Порожня вкладка
dock-unnamed = Без назви
dock-tiles = Перегляд плитками
dock-zoom-in = Збільшити
dock-zoom-out = Зменшити
dock-collapse = Згорнути
dock-expand = Розгорнути

## drawer- (шухляда)

drawer-add-tooltip = Додати висувну панель
drawer-answers = Реагує на
    .description = Які вибори відкривають шухляду: лише в її власній головній панелі чи в будь-якій панелі поза нею
drawer-dim = Притінення
    .description = Наскільки сильно притінюється головна панель за відкритою шухлядою
drawer-edge = Край
    .description = Край, до якого прилягає шухляда й звідки висувається
drawer-edge-bottom = Низ
drawer-edge-top = Верх
drawer-handle = Ручка
    .description = Показувати ручку на краю панелі. Якщо її сховати, шухляди не видно до першого вибору, а потім ручка лишається, доки триває вибір, тож згорнуту шухляду можна висунути знову
drawer-open-on = Відкривати при
    .description = Наведення на ручку завжди відкриває шухляду; вибір додає відкриття після вибору в головній панелі
drawer-pin-open = Закріпити відкритою
drawer-reveal = Відкриття
    .description = Яку частину панелі закриває відкрита шухляда
drawer-scope-elsewhere = Деінде
drawer-scope-main = Головна панель
drawer-title = Шухляда
drawer-trigger-hover = Наведенні
drawer-trigger-selection = Виборі

## duplicates- (дублікати)

duplicates-auto-select = Автовибір
duplicates-check-to-trash = Позначте копії, щоб викинути їх у смітник
duplicates-copy-count =
    { $count ->
        [one] { $count } копія
        [few] { $count } копії
        [many] { $count } копій
       *[other] { $count } копії
    }
duplicates-different-albums = різні альбоми
duplicates-filter-placeholder = Фільтр за назвою, виконавцем або текою
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } група, зайвих копій: { $extras }
        [few] { $groups } групи, зайвих копій: { $extras }
        [many] { $groups } груп, зайвих копій: { $extras }
       *[other] { $groups } групи, зайвих копій: { $extras }
    }
duplicates-library-loading = Бібліотека ще завантажується; спробуйте трохи згодом.
duplicates-no-duplicates = Дублікатів не знайдено.
duplicates-no-filter-matches = Жодна група не відповідає фільтру.
duplicates-policy-newest = Лишати найновіші
duplicates-policy-oldest = Лишати найстаріші
duplicates-policy-quality = Лишати найкращу якість
duplicates-scan-hint = Просканувати бібліотеку на треки, що трапляються кілька разів.
duplicates-select-none = Зняти вибір
duplicates-selected-count = Вибрано: { $count }
duplicates-trash-button =
    { $count ->
        [0] У смітник
        [one] У смітник ({ $count })
        [few] У смітник ({ $count })
        [many] У смітник ({ $count })
       *[other] У смітник ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] { $count } файл переміщено в смітник
        [few] { $count } файли переміщено в смітник
        [many] { $count } файлів переміщено в смітник
       *[other] { $count } файлу переміщено в смітник
    }
duplicates-trash-result-failed = У смітник переміщено: { $count }, з помилкою: { $failed }
duplicates-trashing = Переміщення в смітник { $done }/{ $total }...
duplicates-window-title = zyv - Дублікати
duplicates-scanning = Сканування...

## eq- (еквалайзер)

eq-analyzer-bars = Стовпці
eq-analyzer-off = Без аналізатора
eq-analyzer-wave = Хвиля
eq-band-badge = Позначка смуги
eq-band-label = Смуга { $number }
eq-click-nothing = Нічого
    .description = Клацання по віджету нічого не робить
eq-click-open = Відкрити
eq-click-section = Клацання
eq-click-toggle = Перемкнути
eq-autoeq = AutoEq
eq-convolver-spatial = Просторовість
eq-convolver-profile-label = Профіль
eq-convolver-no-file = IR не завантажено (вбудований кросфід)
eq-convolver-load = Завантажити IR...
eq-convolver-clear = Очистити
eq-convolver-mode-label = Режим
eq-convolver-mode-virtual-stereo = Віртуальне стерео
eq-convolver-mode-surround-71 = Об’ємний 7.1
eq-convolver-wet-label = Частка ефекту
eq-convolver-width-label = Ширина
eq-convolver-crossfeed-label = Кросфід
eq-convolver-gain-label = Підсилення
eq-convolver-speakers-title = Рівні колонок
eq-convolver-reset = Скинути
eq-convolver-fl = Перед. Л
    .description = Передня ліва колонка
eq-convolver-fr = Перед. П
eq-convolver-fc = Центр
eq-convolver-sl = Бічна Л
eq-convolver-sr = Бічна П
eq-convolver-bl = Задня Л
eq-convolver-br = Задня П
eq-convolver-layout-hesuvi = HeSuVi HRIR, 14 кан.
eq-convolver-layout-true-stereo = Справжнє стерео (4 кан.)
eq-convolver-layout-stereo = Стерео (2 кан.)
eq-convolver-layout-mono = Моно (1 кан.)
eq-convolver-layout-generic = Багатоканальна IR
eq-convolver-error-load = Не вдалося завантажити імпульсну характеристику: { $reason }
eq-flatten = Вирівняти
eq-freq-label = Частота
eq-gain-label = Підсилення
eq-heading = Еквалайзер
eq-help-text = Перетягніть смугу, щоб посунути її, прокрутіть над нею, щоб розширити чи звузити. Обробка йде попереду буфера, що живить звукову карту, тож поки це вікно відкрите, зміна доходить до колонок приблизно за 120 мс.
eq-hint-off = Клацніть, щоб вимкнути
eq-hint-on = Клацніть, щоб увімкнути
eq-hint-open = Клацніть, щоб відкрити еквалайзер
eq-open = Відкрити еквалайзер
eq-preset-export = Експорт
eq-preset-export-default = Еквалайзер
eq-preset-name = Назва пресету
eq-preset-save = Зберегти пресет
eq-presets = Пресети
eq-readout-curve = Крива
eq-readout-icon = Значок
eq-readout-section = Показ
eq-reset-bands = Скинути смуги
eq-shape-active =
    { $count ->
        [one] Змінено { $count } смугу, пік { $peak } дБ
        [few] Змінено { $count } смуги, пік { $peak } дБ
        [many] Змінено { $count } смуг, пік { $peak } дБ
       *[other] Змінено { $count } смуги, пік { $peak } дБ
    }
eq-shape-flat = Рівно, усі смуги на 0 дБ
eq-spatial-on = Просторовість увімк.
eq-status-off = Еквалайзер вимкнено
eq-status-on = Еквалайзер увімкнено
eq-title = Віджет еквалайзера
eq-widget-section = Віджет
eq-width-label = Ширина
eq-window-title = zyv - Еквалайзер

## file-chooser- (вибір файлу)

file-chooser-open = Відкрити
file-chooser-save = Зберегти
file-chooser-file-name = Назва файлу
file-chooser-filter = Фільтр
file-chooser-folder = Тека
file-chooser-no-such-folder = { $path } — не тека
file-chooser-playlists = Плейлисти
file-chooser-images = Зображення
file-chooser-shaders = Шейдери
file-chooser-all-files = Усі файли
file-chooser-replace-question = «{ $name }» вже існує. Замінити?
file-chooser-replace = Замінити
file-chooser-save-as = Зберегти як

## filter- (фільтр)

filter-field-artist = Виконавець
filter-field-album-artist = Виконавець альбому
filter-field-album = Альбом
filter-field-genre = Жанр
filter-field-source = Джерело
filter-field-year = Рік
filter-field-folder = Тека
filter-field-comment = Коментар
filter-unknown = Невідомо
filter-clear = Скинути фільтр
filter-add-column = Додати стовпець
filter-add-column-tooltip = Додати стовпець
filter-all = Усі
filter-clear-filters = Скинути фільтри
filter-clear-selection = Зняти вибір
filter-empty = Виберіть поле, щоб почати фільтрувати
filter-over-cap = Ще { $count }, уточніть пошук
filter-remove-column = Прибрати стовпець

## folder- (дерево тек)

folder-tree-clear-scope = Скинути обмеження текою
folder-tree-collapse-all = Згорнути все
folder-tree-collapse-branch = Згорнути гілку
folder-tree-cover-art = Обкладинки
    .description = Показувати обкладинку замість значка рядка — у тек або пісень
folder-tree-cover-folders = Теки
folder-tree-cover-songs = Пісні
folder-tree-empty = У бібліотеці немає тек
folder-tree-expand-branch = Розгорнути гілку
folder-tree-follow-description = Показувати й прокручувати до треку, що грає, щоразу, коли він змінюється
folder-tree-nonmatch-folders = Теки без збігів
    .description = Приховувати теки без збігів або залишати їх приглушеними
folder-tree-nonmatch-songs = Пісні без збігів
    .description = У теці зі збігами приглушувати або приховувати решту пісень
folder-tree-play-folder = Відтворити теку
folder-tree-play-songs =
    { $count ->
        [1] Відтворити
        [one] Відтворити { $count } пісню
        [few] Відтворити { $count } пісні
        [many] Відтворити { $count } пісень
       *[other] Відтворити { $count } пісні
    }
folder-tree-resume-description = Прокручувати назад до треку, що грає, коли ви припиняєте переглядати
folder-tree-scope-to-folder = Обмежити фільтр текою
folder-tree-smooth-description = Плавно переходити до треку замість стрибка
folder-tree-stripes-description = Підфарбовувати кожен другий рядок, щоб глибоке дерево легше читалося
folder-tree-title = Дерево
folder-tree-preset-covers = Обкладинки
folder-tree-preset-search = Пошук
folder-tree-preset-now-playing = Зараз грає

## genre- (сітка жанрів)

genre-face-mosaic = Мозаїка
genre-face-tinted = Тоноване
genre-face-gradient = Градієнт
genre-face-color = Колір
genre-grid-clear-picked = Скинути вибрані жанри
genre-grid-desaturate = Знебарвлювати під час відтворення
    .description = Робити сірими всі плитки, крім жанру, що грає; при наведенні плитці повертається колір
genre-grid-dim-while-playing = Притіняти під час відтворення
    .description = Притіняти всі плитки, крім жанру, що грає; при наведенні плитка знову світлішає
genre-grid-follow-description = Прокручувати до жанру, що грає, щоразу, коли змінюється трек
genre-grid-merge-many =
    { $count ->
        [one] Об’єднати { $count } жанр у «{ $target }»
        [few] Об’єднати { $count } жанри в «{ $target }»
        [many] Об’єднати { $count } жанрів у «{ $target }»
       *[other] Об’єднати { $count } жанру в «{ $target }»
    }
genre-grid-merge-one = Об’єднати «{ $source }» з «{ $target }»
genre-grid-pick-filters = Вибір фільтрує бібліотеку
    .description = Клацання по жанру звужує до нього всі панелі, що стежать за спільним пошуком; якщо вимкнено, клацання — просто вибір
genre-grid-play-genres =
    { $count ->
        [one] Відтворити { $count } жанр
        [few] Відтворити { $count } жанри
        [many] Відтворити { $count } жанрів
       *[other] Відтворити { $count } жанру
    }
genre-grid-resume-description = Повертатися до жанру, що грає, коли ви припиняєте переглядати
genre-grid-show-names = Показувати назви
    .description = Підписувати жанр під кожною плиткою, а не лише при наведенні
genre-grid-smooth-description = Плавно переходити до жанру замість стрибка
genre-grid-tally =
    { $albums ->
        [one] { $albums } альбом, треків: { $tracks }
        [few] { $albums } альбоми, треків: { $tracks }
        [many] { $albums } альбомів, треків: { $tracks }
       *[other] { $albums } альбому, треків: { $tracks }
    }
genre-grid-tile-face = Вигляд плитки
    .description = Що показує плитка: обкладинки альбомів жанру, обкладинки, забарвлені кольором жанру, або однотонну картку з назвою
genre-grid-unmerge =
    { $count ->
        [one] Роз’єднати { $count } значення
        [few] Роз’єднати { $count } значення
        [many] Роз’єднати { $count } значень
       *[other] Роз’єднати { $count } значення
    }
genre-grid-preset-spotlight = Прожектор
genre-grid-preset-compact = Компактно
genre-grid-preset-browse = Перегляд
genre-grid-preset-shelf = Полиця
genre-grid-preset-cards = Картки

## goto- (перехід до часу)

goto-placeholder = 1:23, 83 або 1:02:03
goto-nothing-playing = Нічого не грає
goto-start-a-track = Спершу увімкніть трек, щоб перейти до потрібного моменту
goto-target = Перейти до { $time }
goto-unreadable = Це не час
goto-hint-before = Натисніть
goto-hint-key = Enter
goto-hint-after = для переходу

## grid- (сітка альбомів)

grid-menu-scroll = Прокручування
grid-menu-sort = Сортування
grid-sort-artist = Виконавець
grid-sort-album = Альбом
grid-sort-year = Рік
grid-sort-added = Нещодавно додані
grid-sort-plays = Найчастіше прослухані
grid-letter-rail = Алфавітна смуга
    .description = Перші літери вздовж краю стіни; клацання переходить до першого альбому на цю літеру
grid-vertical-scroll = Вертикальне прокручування
grid-horizontal-scroll = Горизонтальне прокручування
grid-jump-to-playing = До того, що грає
grid-library-empty = Бібліотека порожня
grid-play-albums =
    { $count ->
        [one] Відтворити { $count } альбом
        [few] Відтворити { $count } альбоми
        [many] Відтворити { $count } альбомів
       *[other] Відтворити { $count } альбому
    }
grid-vertical-layout = Вертикальний макет
    .description = Прокручувати стіну вгору-вниз, ряди заповнюють ширину; якщо вимкнено, прокручування ліворуч-праворуч, стовпці заповнюють висоту
grid-follow-description = Прокручувати до альбому, що грає, щоразу, коли змінюється трек
grid-resume-description = Повертатися до альбому, що грає, коли ви припиняєте переглядати
grid-smooth-description = Плавно переходити до альбому замість стрибка
grid-section-dimming = Притінення
grid-section-tiles = Плитки
grid-dim-while-playing = Притіняти під час відтворення
    .description = Притіняти всі обкладинки, крім альбому, що грає; при наведенні плитка знову світлішає
grid-dim-amount = Сила притінення
    .description = Наскільки тьмяніють інші обкладинки; 100 % ховає їх
grid-desaturate = Знебарвлювати під час відтворення
    .description = Робити сірими всі обкладинки, крім альбому, що грає; при наведенні плитці повертається колір
grid-always = Завжди
    .description = Тримати обкладинки притіненими, навіть коли нічого не грає; повністю видно лише плитку під вказівником
grid-show-titles = Показувати назви
    .description = Підписувати альбом і виконавця під кожною обкладинкою, а не лише при наведенні
grid-title-alignment = Вирівнювання назв
    .description = Вирівнювання підписів під обкладинками
grid-tile-size = Розмір плитки
    .description = Найбільша сторона плиток обкладинок; стовпці ділять ширину панелі порівну
grid-gap = Проміжок
    .description = Проміжок між обкладинками; нуль ставить їх впритул
grid-art-rounding-description = Заокруглювати кути кожної обкладинки; 100% — це коло
grid-preset-spotlight = Прожектор
grid-preset-compact = Компактно
grid-preset-browse = Перегляд
grid-preset-shelf = Полиця
grid-preset-new-arrivals = Новинки

## group- (панель-група)

group-panel-add-slot = Додати комірку
group-panel-move-down = Посунути вниз
group-panel-move-up = Посунути вгору
group-panel-remove-slot = Прибрати комірку
group-panel-split-side-by-side = Поділити поруч
group-panel-split-stacked = Поділити одна над одною
group-panel-swap-panels = Поміняти панелі місцями
group-panel-title = Група

## head- (заголовок)

head-piece-artist = Виконавець
head-piece-album = Альбом
head-piece-year = Рік
head-piece-genre = Жанр
head-piece-quality = Якість
head-piece-tracks = Треки
head-piece-time = Час
head-piece-spacer = Відступ
head-piece-divider = Роздільник
head-piece-art = Обкладинка
    .description = Плитка з обкладинкою альбому
head-unknown = Невідомо

## headers- (заголовки)

headers-off = Вимк.
headers-compact = Компактні
headers-expanded = Розгорнуті

## health- (стан бібліотеки)

health-caption-art = { $albums } з { $total }, { $tracks }
health-caption-duplicates = { $groups } на { $tracks }
health-caption-formats = { $unwritable } з { $total }
health-caption-gaps = { $albums } з { $total }
health-caption-missing = бракує { $missing } з { $total }
health-caption-sort = Виконавці альбомів { $album_artists }, альбоми { $albums }, назви { $titles }
health-caption-split = з тегом: { $tagged }, виміряно: { $measured }, бракує: { $missing }
health-caption-split-refused = з тегом: { $tagged }, виміряно: { $measured }, бракує: { $missing }, без ритму: { $refused }
health-checks-menu = Враховані теги
health-click-opens = Клацання відкриває стан бібліотеки
health-click-section = Клацання
health-complete = Нічого не бракує
health-count-groups =
    { $count ->
        [one] { $count } група
        [few] { $count } групи
        [many] { $count } груп
       *[other] { $count } групи
    }
health-desc-acoustic = Треки без акустичного відбитка, тож для них не знайти нічого схожого на звучання.
health-desc-art = Альбоми без обкладинки — ні вбудованої у файли, ні зображення поруч із ними.
health-desc-duplicates = Групи треків з тим самим виконавцем і назвою та приблизно однаковою тривалістю.
health-desc-gaps = Альбоми, у яких номери треків пропускають число або трек не має номера взагалі.
health-desc-genre = Треки, файли яких не мають жанру.
health-desc-rating = Треки, яких ви ще не оцінили.
health-desc-replaygain = Треки без вимірювання гучності, тож вони грають голосніше чи тихіше за інші.
health-desc-sort-names = Скільки імен мають ім’я для сортування — написання, що визначає їхнє місце за абеткою.
health-desc-tempo = Треки без темпу, за яким сортують і добирають за BPM.
health-desc-writable = Треки у форматах, які zyv читає, але не може записати в них теги. Рідкісна фрагментована структура MP4 теж не дає запису, і такі тут не враховано.
health-desc-year = Треки без року випуску.
health-drill = Показати ці
health-fix-analyze = Проаналізувати відсутні
health-fix-duplicates = Відкрити дублікати
health-fix-genres = Позначити жанри
health-fix-measure = Виміряти відсутні
health-fix-fill = Заповнити відсутні
health-measuring-art = Перевірка обкладинок: { $done } з { $total }
health-measuring-duplicates = Пошук дублікатів
health-measuring-formats = Читання форматів файлів
health-measuring-gaps = Перевірка номерів треків
health-open = Відкрити стан бібліотеки
health-open-on-click = Відкривати стан бібліотеки клацанням
    .description = Клацання по віджету відкриває вікно стану бібліотеки з докладним розкладом повноти
health-overview-complete = Повністю з тегами: { $complete } з { $total }
health-overview-missing = Бракує: { $missing }
health-readout-section = Показ
health-running = Виконується
health-section-audio = Аудіо
health-section-files = Файли й структура
health-section-overview = Огляд
health-section-tags = Теги
health-show-percent = Показувати відсоток
    .description = Писати повноту біля значка; якщо вимкнено, лишається сам значок, а числа видно при наведенні
health-tile-acoustic = Акустичні вектори
health-tile-album = Альбом
health-tile-art = Обкладинки
health-tile-artist = Виконавець
health-tile-duplicates = Дублікати
health-tile-gaps = Пропуски в альбомах
health-tile-genre = Жанр
health-tile-rating = Оцінка
health-tile-replaygain = ReplayGain
health-tile-sort-names = Імена для сортування
health-tile-tempo = Темп
health-tile-writable = Без підтримки
health-tile-year = Рік
health-tile-title = Назва
health-tooltip-missing = Відсутні теги
health-waiting = Очікування
health-widget-title = Віджет стану
health-window-title = zyv - Стан бібліотеки

## hint- (підказки)

hint-press = Натисніть
hint-key-enter = Enter

## history- (історія)

history-column-last-played = Востаннє відтворено
history-live-plays-file = Відтворює вашу власну копію цієї пісні
history-live-plays-station = Відтворює станцію; у вашій бібліотеці немає копії цієї пісні
history-descending = За спаданням
    .description = Сортувати у зворотному порядку
history-empty-never = Усі треки вже прослухано
history-empty-recent = Прослуховувань ще немає
history-headings = Розбивати список нещодавніх на серії з альбомів; «Розгорнуті» додають обкладинку й статистику
history-sort-browse = Порядок перегляду
history-sort-date-added = Дата додавання
history-sort-menu = Сортування
    .description = Як упорядковуються ніколи не прослухані треки
history-title = Історія
history-view-most = Найчастіше прослухані
history-view-never = Ніколи не прослухані
history-view-recent = Нещодавно прослухані
history-view-recent-short = Нещодавні
history-play-from = Відтворити з
history-unknown-row = Немає у вашій бібліотеці; двічі клацніть, щоб відтворити з плагіна
history-finding = Пошук «{ $title }» у { $source }...
history-not-found = У { $source } немає збігу для «{ $title }»
history-find-failed = Не вдалося шукати в { $source }: { $reason }
history-no-plugins = Жоден запущений плагін не може знайти цю пісню
history-pick-plugin = Виберіть плагін у пункті «Відтворити з» меню цього рядка
history-view-row = Вигляд
    .description = Який зріз записів прослуховувань показує панель
history-preset-timeline = Хронологія
history-preset-charts = Чарти
history-preset-discover = Відкриття

## info- (відомості про трек)

info-item-track-no = № треку
info-item-title = Назва
info-item-duration = Тривалість
info-item-next = Далі
info-item-queued = У черзі
info-item-output = Вивід
info-item-favourite = Улюблене
info-item-rating = Оцінка

## keymap- (клавіші)

keymap-close-window = Закрити вікно
keymap-decrease-font-size = Зменшити шрифт
keymap-focus-search = Перейти до пошуку
keymap-go-to-time = Перейти до часу
    .description = Ввести момент часу й перейти до нього
keymap-step-backward = Крок назад
keymap-step-forward = Крок уперед
keymap-group-browsing = Перегляд
keymap-group-editing = Редагування
keymap-group-library = Бібліотека
keymap-group-playback = Відтворення
keymap-group-view = Вигляд
keymap-group-windows = Вікна
keymap-increase-font-size = Збільшити шрифт
keymap-key-backspace = Backspace
keymap-key-delete = Delete
keymap-key-down = Вниз
keymap-key-end = End
keymap-key-esc = Esc
keymap-key-home = Home
keymap-key-insert = Insert
keymap-key-left = Ліворуч
keymap-key-page-down = Page Down
keymap-key-page-up = Page Up
keymap-key-right = Праворуч
keymap-key-space = Пробіл
keymap-key-tab = Tab
keymap-key-up = Вгору
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Shift
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Нове вікно
keymap-next-track = Наступний трек
keymap-open-about = Про програму
keymap-report-issue = Повідомити про проблему
keymap-open-discussions = Відкрити обговорення
keymap-open-chat = Відкрити чат
keymap-open-console = Консоль
    .description = Відкрити консоль журналу
keymap-open-equalizer = Відкрити еквалайзер
keymap-open-preset-picker = Вибір пресету
keymap-open-quick-play = Швидке відтворення
    .description = Відкрити поле пошуку й відтворення поверх вікна
keymap-open-settings = Відкрити налаштування
keymap-open-panel-settings = Налаштування панелі
    .description = Відкрити вікно налаштувань панелі у фокусі
keymap-open-health = Відкрити стан бібліотеки
keymap-open-power-search = Розширений пошук
    .description = Відкрити вікно пошуку з власним запитом, щоб пошук у ньому не зачіпав робочий простір
keymap-open-stats = Відкрити статистику
keymap-open-tasks = Завдання
keymap-open-welcome = Відкрити привітання
keymap-play-random = Відтворити випадковий трек
keymap-play-similar = Відтворити схожі треки
keymap-previous-track = Попередній трек
keymap-quit = Вийти з zyv
keymap-reset-font-size = Скинути розмір шрифту
keymap-seek-backward = Перемотати назад
keymap-seek-forward = Перемотати вперед
keymap-stamp-line = Позначити рядок тексту
    .description = Записати позицію відтворення в рядок тексту, що редагується
keymap-ab-repeat = Задати повтор A-B
keymap-ab-clear = Скинути повтор A-B
keymap-bookmark = Додати закладку
    .description = Поставити закладку на позиції відтворення
keymap-bookmark-named = Додати закладку з назвою
    .description = Поставити закладку на позиції відтворення й назвати її
keymap-prev-bookmark = Попередня закладка
keymap-next-bookmark = Наступна закладка
keymap-cue = Позначка
    .description = Поставити мітку сеансу в позиції відтворення. Мітки живуть до закриття zyv
keymap-cue-prev = Попередня позначка
keymap-cue-next = Наступна позначка
keymap-cue-clear = Видалити позначку
keymap-stop-playback = Стоп
keymap-toggle-playback = Відтворення / пауза
keymap-toggle-post-shader = Увімкнути чи вимкнути шейдер поверх
keymap-toggle-zoom = Розгорнути групу панелей
    .description = Розгорнути останню натиснуту групу панелей на всю область або повернутися назад
keymap-type-ahead-next = Наступний збіг швидкого пошуку
    .description = Перейти до наступного рядка, що збігається з набраним
keymap-type-ahead-prev = Попередній збіг швидкого пошуку
    .description = Повернутися до попереднього збігу з набраним
keymap-next-tab = Наступна вкладка
    .description = Показати наступну вкладку групи панелей у фокусі
keymap-prev-tab = Попередня вкладка
    .description = Показати попередню вкладку групи панелей у фокусі
keymap-toggle-mute = Увімкнути чи вимкнути звук
keymap-toggle-shuffle = Перемішування увімк./вимк.
keymap-cycle-shuffle-mode = Змінити режим перемішування
keymap-cycle-loop = Змінити режим повтору
keymap-toggle-stop-after = Стоп після поточного увімк./вимк.
keymap-toggle-continuation = «Грати далі» увімк./вимк.
keymap-sleep-off = Вимкнути таймер сну
keymap-clear-queue = Очистити чергу
keymap-toggle-favourite = Додати до улюбленого чи прибрати
keymap-rename-track = Перейменувати трек
keymap-volume-up = Гучніше
keymap-volume-down = Тихіше
keymap-toggle-crossfade = Плавний перехід увімк./вимк.
keymap-toggle-crossfade-albums = Перехід усередині альбомів увімк./вимк.
keymap-cycle-replaygain-mode = Змінити режим ReplayGain
keymap-toggle-exclusive-output = Монопольний вивід увімк./вимк.
keymap-toggle-eq = Еквалайзер увімк./вимк.
keymap-flatten-eq = Вирівняти еквалайзер
keymap-toggle-scrobbling = Скроблінг увімк./вимк.
keymap-toggle-discord = Статус у Discord увімк./вимк.
keymap-toggle-broadcast = Трансляцію увімк./вимк.
keymap-toggle-capture = Запис потоку увімк./вимк.
keymap-close-panel = Закрити панель
    .description = Закрити активну панель у групі панелей у фокусі
keymap-new-empty-window = Нове порожнє вікно
keymap-open-signals = Сигнали
    .description = Відкрити вікно сигналів, спільний набір за маршрутами кожної панелі
keymap-import-workspace = Імпортувати робочий простір
keymap-save-layout = Зберегти макет
keymap-save-workspace = Зберегти робочий простір
keymap-toggle-quit-to-tray = «Лишатися в треї» увімк./вимк.
keymap-toggle-design-mode = Режим дизайну увімк./вимк.
    .description = Перемкнути, чи можна переставляти панелі на місці
keymap-toggle-theme = Перемкнути світлу й темну тему
keymap-toggle-resize-lock = Блокування розміру панелей увімк./вимк.
    .description = Перемкнути, чи можна змінювати розмір панелей лише в режимі дизайну
keymap-toggle-menubar = Показати чи сховати рядок меню
keymap-toggle-decorations = Рамку системи увімк./вимк.
keymap-toggle-art-theming = Тему з пісні увімк./вимк.
keymap-toggle-seams = Шви панелей увімк./вимк.
    .description = Показати або сховати роздільники між панелями
keymap-toggle-readings = Читання імен увімк./вимк.
keymap-toggle-watch-folders = Стеження за теками увімк./вимк.
keymap-toggle-backdrop-shader = Шейдер тла увімк./вимк.
keymap-toggle-backdrop-all-windows = Тло в усіх вікнах увімк./вимк.
keymap-toggle-milkdrop-hard-cuts = Різкі переходи Milkdrop увімк./вимк.
keymap-random-milkdrop-preset = Випадковий пресет Milkdrop
keymap-toggle-milkdrop-backdrop = Тло Milkdrop увімк./вимк.
keymap-toggle-milkdrop-lock = Фіксацію пресету Milkdrop увімк./вимк.
keymap-toggle-mini = Міні-плеєр увімк./вимк.
keymap-rescan-library = Пересканувати бібліотеку
keymap-abort-scan = Зупинити сканування
keymap-measure-replaygain = Виміряти ReplayGain
keymap-analyze-tempo = Проаналізувати темп
keymap-build-acoustic = Описати звучання треків
keymap-fill-sort-names = Заповнити імена для сортування
keymap-romanize-library = Латинізувати бібліотеку
keymap-find-duplicates = Відкрити пошук дублікатів у бібліотеці
keymap-tag-genres = Позначити жанри
    .description = Відкрити розмітку жанрів для треків без жанру

## lastfm- (Last.fm)

lastfm-import-matching = Зіставлення з бібліотекою
lastfm-import-read =
    { $count ->
        [one] Прочитано { $count } улюблений трек
        [few] Прочитано { $count } улюблені треки
        [many] Прочитано { $count } улюблених треків
       *[other] Прочитано { $count } улюбленого трека
    }
lastfm-import-stopped =
    { $count ->
        [one] Зупинено після { $count } улюбленого трека
        [few] Зупинено після { $count } улюблених треків
        [many] Зупинено після { $count } улюблених треків
       *[other] Зупинено після { $count } улюбленого трека
    }
lastfm-import-matched = , зіставлено: { $count }
lastfm-import-added = , додано до улюбленого: { $count }
lastfm-import-unknown = , немає у вашій бібліотеці: { $count }
lastfm-import-plays-read =
    { $count ->
        [one] Прочитано { $count } трек із прослуховуваннями
        [few] Прочитано { $count } треки з прослуховуваннями
        [many] Прочитано { $count } треків із прослуховуваннями
       *[other] Прочитано { $count } трека з прослуховуваннями
    }
lastfm-import-plays-stopped =
    { $count ->
        [one] Зупинено після { $count } трека
        [few] Зупинено після { $count } треків
        [many] Зупинено після { $count } треків
       *[other] Зупинено після { $count } трека
    }
lastfm-import-plays-matched = , зіставлено: { $count }
lastfm-import-plays-updated =
    { $count ->
        [one] , додано { $count } прослуховування
        [few] , додано { $count } прослуховування
        [many] , додано { $count } прослуховувань
       *[other] , додано { $count } прослуховування
    }
lastfm-import-history = Читання історії скроблінгу
lastfm-import-plays-counts = Читання кількості прослуховувань
lastfm-import-plays-writing = Запис історії прослуховувань
lastfm-import-plays-dated = , з датою з Last.fm: { $count }
lastfm-import-plays-unknown = , для пісень поза вашою бібліотекою: { $count }
lastfm-import-plays-stopped-history =
    { $count ->
        [one] Зупинено після { $count } скроблу
        [few] Зупинено після { $count } скроблів
        [many] Зупинено після { $count } скроблів
       *[other] Зупинено після { $count } скроблу
    }

## letter- (алфавітна смуга)

letter-rail-compact = Компактна смуга
    .description = Тримати смугу в один рядок із прокручуванням замість перенесення
letter-rail-side = Положення смуги
    .description = Біля якого краю стіни розташована смуга

## library- (бібліотека)

library-play = Відтворити
    .description = Відтворити вибрані треки
library-play-album = Відтворити альбом
    .description = Відтворити весь альбом
library-play-group = Відтворити групу
library-play-tracks =
    { $count ->
        [one] Відтворити { $count } трек
        [few] Відтворити { $count } треки
        [many] Відтворити { $count } треків
       *[other] Відтворити { $count } трека
    }
library-play-similar = Відтворити схожі
library-filter-by-album = Фільтр за альбомом
library-filter-by-artist = Фільтр за виконавцем
library-jump-to-playing = До того, що грає
library-menu-display = Вигляд
library-collapse-all = Згорнути все
library-expand-all = Розгорнути все
library-disc = Диск { $number }
library-empty-title = Відкрийте теку з музикою
library-empty-note = Її буде проскановано в бібліотеку (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Заголовки
library-group-by = Групувати за
library-header-row = Рядок заголовка
    .description = Що показують однорядкові заголовки, зліва направо; відступ або роздільник ділить їх на боки
library-header-lines = Рядки заголовка
library-follow-description = Прокручувати до треку, що грає, щоразу, коли змінюється трек
library-resume-description = Повертатися до треку, що грає, коли ви припиняєте переглядати
library-smooth-description = Плавно переходити до треку замість стрибка
library-columns = Стовпці
    .description = Які стовпці треків показуються
library-column-headers = Заголовки стовпців
    .description = Показувати заголовки стовпців над таблицею
library-column-rename = Перейменувати...
library-column-rename-reset = Скинути назву
library-column-rename-name = Заголовок
library-column-rename-note = Показується замість вбудованого заголовка; порожнє поле повертає його, а один пробіл лишає заголовок порожнім
library-sort-on-click = Сортування клацанням
    .description = Клацання по заголовку стовпця сортує таблицю за цим стовпцем
library-group-search-results = Групувати результати пошуку
    .description = Тримати результати пошуку згрупованими за альбомами
library-compact-plays = Стисла кількість прослуховувань
    .description = Показувати кількість прослуховувань дрібно в кінці клітинки, з рискою поруч
library-line-height = Висота рядка
library-text-size = Розмір тексту
library-flush-background = Тло без відступів
library-gap-above = Відступ зверху
library-gap-below = Відступ знизу
library-section-rows = Рядки
    .description = Який вигляд мають рядки таблиці
library-row-height = Висота рядків
    .description = Наскільки високий кожен рядок
library-row-spacing = Інтервал між рядками
    .description = Простір між рядками
library-stripes = Чергування підсвічування
    .description = Підфарбовувати кожен другий рядок треку, щоб довгий список легше читався
library-row-borders = Межі рядків
    .description = Тонка лінія під кожним рядком таблиці
library-art-description = Обкладинка альбому кожної групи
library-art-rounding = Заокруглення обкладинки
library-art-position = Положення обкладинки
library-art-margin = Поле обкладинки
library-circular-portraits = Круглі портрети
    .description = Малювати портрети виконавців у колах
library-genre-face = Вигляд жанру
library-preset-compact = Компактно
library-preset-showcase = Вітрина
library-preset-dj = DJ
library-preset-tagging = Теги
library-preset-audiophile = Аудіофіл

## listens- (історія прослуховувань)

listens-clear-body = Прослуховувань з імпорту Last.fm: { $imported } із { $total }. Де обліковий запис знав час, вони датовані; де збереглася лише кількість прослуховувань, їх розподілено за роками. Якщо очистити лише їх, залишаться прослуховування, які zyv бачив сам; якщо очистити все, у бібліотеці не залишиться жодного запису.
listens-clear-body-plain = { $listens }, жодного з імпорту: кожне з них zyv бачив сам. Після очищення в бібліотеці не залишиться жодного запису.
listens-clear-button = Очистити історію
listens-clear-everything = Очистити все
listens-clear-imported = Очистити імпортовані
listens-clear-title = Очистити історію прослуховувань?
listens-count =
    { $count ->
        [one] { $count } прослуховування
        [few] { $count } прослуховування
        [many] { $count } прослуховувань
       *[other] { $count } прослуховування
    }

## lyrics- (тексти пісень)

lyrics-always-centered = Завжди по центру
lyrics-auto-search = Автопошук
lyrics-bold = Жирний
lyrics-build-word-by-word = Стежити за словами
lyrics-edge-bottom = Низ
lyrics-edge-top = Верх
lyrics-edit-hint-after-stamp = для позначки часу
lyrics-edit-hint-or = або
lyrics-edit-loading = Завантаження тексту...
lyrics-edit-lyrics = Редагувати текст
lyrics-edit-offset = Зсув
lyrics-edit-offset-unit = с
lyrics-edit-saving = Збереження...
lyrics-edit-section = Текст пісні
lyrics-edit-stamp = Позначити час
lyrics-edit-stamp-time = Позначити { $time }
lyrics-edit-window-title = zyv - Редагування тексту
lyrics-fade-lines-in = Плавна поява рядків
lyrics-falloff-edge = Край згасання
lyrics-find-online = Знайти текст у мережі...
lyrics-follow-playback = Стежити за відтворенням
lyrics-font = Шрифт
    .description = Гарнітура тексту пісні
lyrics-font-app = Шрифт застосунку
lyrics-gap-threshold = Поріг паузи
lyrics-head-build = Наростання
lyrics-head-fill = Заливка
lyrics-hide-upcoming = Ховати наступні рядки
lyrics-lead-in-rest = Пауза на початку
lyrics-line-falloff = Згасання рядків
lyrics-line-spacing = Міжрядковий інтервал
lyrics-look-again = Шукати знову
lyrics-mark-dots = Крапки
lyrics-mark-note = Нота
lyrics-marked-notice = Позначено як «без тексту»
lyrics-matcher-blocked-no-match = Немає збігу для застосування
lyrics-matcher-blocked-pick = Виберіть збіг, щоб застосувати
lyrics-matcher-blocked-saving = Збереження тексту...
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } збіг
        [few] { $count } збіги
        [many] { $count } збігів
       *[other] { $count } збігу
    }
lyrics-matcher-no-query = Цей трек не має виконавця й назви для пошуку
lyrics-matcher-pick-preview = Виберіть збіг для перегляду
lyrics-matcher-search-failed = Пошук не вдався: { $error }
lyrics-matcher-synced-tag = { $provider }  синхронізований
lyrics-matcher-window-title = zyv - Пошук тексту
lyrics-no-lyrics-notice = Тексту немає
lyrics-no-lyrics-track = Цей трек без тексту
lyrics-read-head-style = Курсор читання
lyrics-rest-in-gaps = Паузи в проміжках
lyrics-rest-marker = Позначка паузи
lyrics-search-button = Кнопка пошуку в мережі
lyrics-search-online = Шукати в мережі
lyrics-show-song-name = Показувати назву пісні
lyrics-text-size = Розмір тексту
lyrics-title = Текст пісні
lyrics-title-unsynced = Назва над несинхронізованим
lyrics-unsung-dim = Притінення неспітого
lyrics-wipe-lyrics = Стерти текст
lyrics-wrap-lines = Переносити довгі рядки
lyrics-preset-karaoke = Караоке
lyrics-preset-teleprompter = Суфлер
lyrics-preset-quiet = Тихо

## matcher- (зіставлення)

matcher-section-matches = Збіги

## menu- (меню)

menu-about = Про програму
menu-analyze-tempo = Аналіз темпу...
menu-application = Програма
menu-apply-layout = Застосувати макет
menu-apply-workspace = Застосувати робочий простір
menu-build-acoustic = Побудувати акустичні вектори...
menu-chat = Чат
menu-close = Закрити
menu-console = Консоль
menu-design-mode = Режим дизайну
menu-discussions = Обговорення
menu-empty-window = Порожнє вікно
menu-equalizer = Еквалайзер
menu-exit = Вихід
menu-fill-sort-names = Заповнити імена для сортування...
menu-romanize-library = Латинізувати бібліотеку...
menu-find-duplicates = Знайти дублікати...
menu-go-to-time = Перейти до часу...
menu-tag-genres = Позначити жанри...
menu-health = Стан бібліотеки
menu-power-search = Розширений пошук
menu-quick-play = Швидке відтворення
menu-hide-menubar = Сховати рядок меню
menu-import-workspace = Імпортувати робочий простір...
menu-library = Бібліотека
menu-measure-replaygain = Виміряти ReplayGain...
menu-new-ellipsis = Новий...
menu-new-window = Нове вікно
menu-new-window-from-layout = Нове вікно з макета
menu-new-window-from-panel = Нове вікно з панелі
menu-no-layouts = Немає макетів
menu-no-presets = Немає пресетів
menu-no-workspaces = Немає робочих просторів
menu-os-decorations = Рамка системи
menu-overlay-shader = Шейдер поверх
menu-panel-built-in = Вбудовані
menu-panel-new = Новий...
menu-panel-no-layouts = Немає макетів
menu-panel-no-presets = Немає пресетів
menu-panel-no-workspaces = Немає робочих просторів
menu-panel-title = Меню
menu-panels = Панелі
menu-panels-presets = Пресети
menu-pause = Пауза
menu-playback = Відтворення
menu-remain-in-tray = Лишатися в треї
menu-report-issue = Повідомити про проблему
menu-rescan-library = Пересканувати бібліотеку
menu-save-layout = Зберегти макет
menu-save-workspace = Зберегти робочий простір
menu-section-add = Додати
menu-section-analyze = Аналіз
menu-section-app = Програма
menu-section-interface = Інтерфейс
menu-section-layouts = Макети
menu-section-listening = Слухання
menu-section-maintain = Обслуговування
menu-section-session = Сеанс
menu-section-track = Трек
menu-section-sleep = Сон
menu-section-tuning = Налаштування звуку
menu-settings = Налаштування
menu-signals = Сигнали
menu-song-theming = Тема з пісні
menu-stats = Статистика
menu-tasks = Завдання
menu-update-available = Доступне оновлення
menu-welcome = Привітання
menu-window = Вікно
menu-workspace = Робочий простір
menu-workspace-builtin-tag = Вбудований

## menubar- (рядок меню)

menubar-button-tasks = Кнопка завдань
    .description = Показувати в рядку меню кнопку фонових завдань
menubar-button-sleep = Кнопка таймера сну
menubar-button-rescan = Кнопка пересканування
menubar-rescan-tip = Заново просканувати теки бібліотеки
menubar-stop-scan-tip = Зупинити сканування

## metadata- (метадані)

metadata-copy-field = Копіювати: { $field }
metadata-cover-background = Обкладинка як тло
    .description = Обкладинка треку за полями
metadata-cover-opacity = Непрозорість обкладинки
    .description = Наскільки сильно обкладинка просвічує за полями
metadata-display = Вигляд
    .description = Аркуш із назвою на чолі або проста таблиця «мітка — значення» згори
metadata-display-sheet = Аркуш
metadata-display-table = Таблиця
metadata-edit-save = Зберегти теги
metadata-field-album-artist-sort = Сортування виконавця альбому
metadata-field-album-sort = Сортування альбому
metadata-field-artist-sort = Сортування виконавця
metadata-field-bit-depth = Розрядність
metadata-field-bitrate = Бітрейт
metadata-field-bookmarks = Закладки
metadata-field-bpm-measured = { $bpm } (виміряно)
metadata-field-codec = Кодек
metadata-field-comment = Коментар
metadata-field-copies = Копії
metadata-field-cover = Обкладинка
metadata-field-source = Джерело
    .description = Звідки грає трек: локальна бібліотека, станція, сервер чи плагін
metadata-source-local = Локально
metadata-source-radio = Радіо
metadata-source-subsonic = Subsonic
metadata-source-unknown = Невідомо
metadata-field-station = Станція
    .description = Назва станції, яку повідомляє потік
metadata-field-homepage = Сайт
    .description = Вебсайт, який повідомляє станція
metadata-field-disc = Диск
metadata-field-file = Файл
metadata-field-first-played = Уперше відтворено
metadata-field-folder = Тека
metadata-field-gain-album = Підсилення альбому
metadata-field-gain-track = Підсилення треку
metadata-field-last-played = Востаннє відтворено
metadata-field-lastfm-listeners = Слухачі на Last.fm
metadata-field-lastfm-loved = Улюблене на Last.fm
metadata-field-lastfm-plays = Прослуховування на Last.fm
metadata-field-lastfm-tags = Теги Last.fm
metadata-field-lastfm-user-plays = Ваші прослуховування на Last.fm
metadata-field-lyrics = Текст пісні
metadata-field-mb-country = Країна випуску
metadata-field-mb-date = Дата випуску
metadata-field-mb-first-release = Перший випуск
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Лейбл
metadata-field-missing = Бракує
metadata-field-rank = Місце
metadata-field-recent-plays = Нещодавні прослуховування
metadata-field-sample-rate = Частота дискретизації
metadata-field-similar = Схожі треки
metadata-field-size = Розмір
metadata-field-title-sort = Сортування назви
metadata-field-track = Трек
metadata-fields = Поля
    .description = Які поля показує аркуш; поле без значення читається як n/a, а ім'я для сортування видно лише там, де воно відрізняється
metadata-find-online = Знайти теги в мережі...
metadata-no-library = Бібліотеку ще не завантажено
metadata-romanize = Латинізувати імена для сортування
metadata-romanize-needs-dictionary = Для латинізації японських імен потрібен словник; завантажте його на сторінці «Бібліотека» в налаштуваннях
metadata-romanize-sort-names = Латинізувати імена для сортування
metadata-row-borders-description = Тонка лінія під кожним рядком таблиці
metadata-cover-embedded = Вбудована, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Ховати порожні поля
    .description = Не показувати поле, для якого в треку нічого немає, замість n/a
metadata-loved-no = Ні
metadata-loved-yes = Так
metadata-lyrics-plain = Простий
metadata-lyrics-synced = Синхронізований
metadata-missing-none = Нічого не бракує
metadata-rank-value = №{ $rank }
metadata-tags-scope-album = з альбому
metadata-tags-scope-artist = від виконавця
metadata-track-of = { $track } з { $total }
metadata-value-none = —
metadata-source = Джерело
    .description = Стежити за тим, що грає чи вибрано, або читати всю бібліотеку
metadata-stripes-description = Підфарбовувати кожен другий рядок таблиці
metadata-preset-tagging = Теги
metadata-preset-technical = Технічний
metadata-preset-listening = Слухання
metadata-preset-minimal = Мінімальний
metadata-preset-overview = Огляд

## milkdrop- (Milkdrop)

milkdrop-presets = Пресети
milkdrop-tuning = Налаштування
milkdrop-roots = Теки пресетів
milkdrop-add-root = Додати теку
milkdrop-remove-root = Прибрати теку
milkdrop-folder = Тека
milkdrop-filter-presets = Фільтр пресетів
milkdrop-preset-count = Пресети: { $count } з { $total }
milkdrop-locked = Зафіксувати пресет
    .description = Лишатися на поточному пресеті замість переходу далі
milkdrop-duration = Тривалість
    .description = Скільки грає кожен пресет, перш ніж його змінить наступний
milkdrop-beat-sensitivity = Чутливість до ритму
    .description = Наскільки легко звук вважається бітом; більші значення реагують на тихіші удари
milkdrop-hard-cuts = Різкі переходи
    .description = Дозволити досить гучному біту одразу перемкнути на наступний пресет
milkdrop-fps = Кадр/с
    .description = Скільки кадрів на секунду прагне малювати панель; нижча частота коштує менше
milkdrop-scale = Масштаб рендерингу
    .description = Малювати менше за розмір панелі й розтягувати кадр; менше — дешевше
milkdrop-tint = Сила тонування
    .description = Наскільки відтінки кадру зсуваються до кольору обкладинки, що грає
milkdrop-fade-duration = Час переходу
    .description = Скільки часу кадр згасає після зупинки відтворення і з'являється знову після запуску
milkdrop-idle = Коли нічого не грає
    .description = Що робить кадр, поки нічого не грає: тримає останнє зображення або згасає до тла
milkdrop-idle-hold = Утримувати
milkdrop-idle-fade = Згасати
milkdrop-run-focused = Працювати лише у фокусі
    .description = Продовжувати малювати, поки панель у фокусі, грає щось чи ні
milkdrop-show-name = Показувати назву пресету
    .description = Показувати назву пресета в куті кілька секунд, коли він змінюється
milkdrop-next = Наступний пресет
milkdrop-previous = Попередній пресет
milkdrop-random = Випадковий пресет
milkdrop-open-folder = Відкрити теку пресетів
milkdrop-rescan = Пересканувати
    .description = Знову переглянути теки пресетів на додані чи видалені пресети
milkdrop-rotation = Ротація
    .description = Якими пресетами йдуть «Наступний», «Попередній» і зміна за часом
milkdrop-rotation-all = Усі пресети
milkdrop-empty = Пресетів не знайдено.
    .description = Покладіть пакет пресетів у теку вище й натисніть «Пересканувати». Ці три пакети варто мати:
milkdrop-empty-where = Покладіть набори пресетів (файли .milk) у { $folder } або додайте власну теку в розділі «Пресети» налаштувань панелі Milkdrop, а тоді перескануйте
milkdrop-add-installed = Додати пресети з { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Покладіть у цю теку набори пресетів, як-от { presets-cream-of-the-crop }, { presets-milkdrop-original } чи { presets-milkdrop-texture-pack }, або додайте власні теки вище, а тоді перескануйте
milkdrop-no-gl = Не вдалося запустити Milkdrop.
milkdrop-thread-failed = zyv не вдалося запустити потік відтворення Milkdrop
milkdrop-still-starting = Milkdrop ще запускається.
milkdrop-still-starting-detail = Очікування контексту OpenGL від графічного драйвера.
milkdrop-no-frames = Milkdrop працює, але жоден кадр ще не надійшов.
milkdrop-no-frames-detail = Рендеринг на { $renderer }, { $version }. Подробиці — у консолі.
milkdrop-favorite = Улюблений пресет
milkdrop-favorite-short = В улюблене
milkdrop-favorited = В улюбленому
milkdrop-favorites-only = Лише улюблені
    .description = Показувати лише пресети, позначені як улюблені
milkdrop-rotation-favorites = Улюблені ({ $count })
milkdrop-no-favorites = Поки нічого не позначено, тож перемішується вся бібліотека. Позначте пресет у списку, у меню панелі або в рядку «Зараз на екрані».
milkdrop-reveal = Показати пресет у файлах
milkdrop-reveal-short = Показати
milkdrop-current = Поточний пресет
    .description = Пресет, що показується зараз
milkdrop-no-preset = Ще нічого не завантажено
milkdrop-color = Колір
    .description = Як кольори кадру поєднуються з темою: «Пресет» зберігає кольори файлу, «Тема» робить їх світлими у світлій темі, «Палітра» фарбує їх тлом і акцентом теми, «Обкладинка» — кольором обкладинки, що грає
milkdrop-color-preset = Пресет
milkdrop-color-theme = Тема
milkdrop-color-palette = Палітра
milkdrop-color-cover = Обкладинка
milkdrop-name-always = Завжди показувати назву
    .description = Тримати назву пресету на екрані, а не лише під час зміни пресету
milkdrop-flip-horizontal = Віддзеркалити по горизонталі
    .description = Віддзеркалити кадр зліва направо
milkdrop-flip-vertical = Віддзеркалити по вертикалі
    .description = Віддзеркалити кадр згори донизу
milkdrop-choose = Вибрати пресет
milkdrop-picker-title = Вибір пресету
milkdrop-picker-backdrop = Тло
milkdrop-picker-host = Вибір для { $host }
milkdrop-view-tree = Теки
milkdrop-view-grid = Сітка
milkdrop-nested = Вкладені
    .description = Включати пресети з підтек
milkdrop-locate-current = До активного
milkdrop-load-preset = Завантажити пресет
milkdrop-unfavorite = Прибрати з улюбленого
milkdrop-reveal-folder = Показати теку
milkdrop-show-controls = Показувати елементи керування
    .description = Показувати «Назад», «Далі», «Випадковий» і зірку вибраного над кадром, поки вказівник над панеллю
milkdrop-preset-ambient = Ембієнт
milkdrop-preset-party = Вечірка
milkdrop-preset-browse = Перегляд
milkdrop-preset-low-power = Економний

## mini- (міні-плеєр)

mini-tip-back = Назад до повного макета
mini-tip-shrink = Згорнути до міні-плеєра

## model- (моделі)

model-summary-dsp-timbre-1 = Швидкий вбудований екстрактор, що описує тембр і гучність за самим сигналом
model-summary-panns-cnn10 = Нейромережа, навчена на повсякденних звуках; повільніша, але краще розрізняє стилі й інструменти

## oscilloscope- (осцилограф)

oscilloscope-channels = Канали
    .description = Одна спільна крива, обидва канали накладеними або кожен на своїй доріжці
oscilloscope-channels-mono = Моно
oscilloscope-channels-overlay = Накладання
oscilloscope-channels-split = Окремо
oscilloscope-fill = Заливка
    .description = Заливати ділянку між кривою та центральною лінією
oscilloscope-gain = Підсилення
    .description = Масштаб кривої по вертикалі
oscilloscope-gradient-mode = Режим градієнта
    .description = Звідки крива бере кольори
oscilloscope-grid = Сітка
    .description = Малювати сітку за кривою
oscilloscope-hold-on-pause = Утримувати на паузі
    .description = Тримати застиглий кадр під час паузи, а не давати лінії спадати до нуля
oscilloscope-line-width = Товщина лінії
    .description = Товщина кривої
oscilloscope-persistence = Післясвічення
    .description = Залишати попередні кадри згасальним післясвіченням
oscilloscope-section-trace = Промінь
oscilloscope-trigger = Синхронізація
    .description = Починати кожен кадр на наростальному чи спадному фронті, щоб хвиля стояла
oscilloscope-trigger-falling = Спадання
oscilloscope-trigger-level = Рівень синхронізації
    .description = Рівень, який сигнал має перетнути, щоб почати кадр
oscilloscope-trigger-off = Вимк.
oscilloscope-trigger-rising = Зростання
oscilloscope-window = Вікно
    .description = Мілісекунди звуку на ширину панелі
oscilloscope-preset-phosphor = Люмінофор
oscilloscope-preset-sweep = Розгортка
oscilloscope-preset-zoom = Наближення
oscilloscope-preset-stereo = Стерео

## output- (вивід)

output-detail-badge = Позначка
output-detail-compact = Компактно
output-detail-expanded = Розгорнуто
output-detail-label = Докладність
    .description = Скільки показує панель: значок, один рядок або всі подробиці
output-device-name = Назва пристрою
    .description = Називати робочий пристрій у заголовку
output-file-rate = Частота файлу
    .description = Показувати й власну частоту файлу, коли її ніщо не перетворює
output-mode-exclusive = Монопольно
output-mode-shared = Спільно
output-no-output = Немає виводу
output-nothing-playing = Нічого не грає
output-pick-another-device = Виберіть інший пристрій або вимкніть монопольний режим
output-headline-numbers = { $rate } Гц, { $channels } кан., { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } на { $device }, { output-headline-numbers }
output-fell-back-to-shared = Монопольний режим перейшов у спільний: { $why }
output-replaygain-levelling = ReplayGain вирівнює цей файл на { $db } дБ
output-replaygain-short = ReplayGain { $db } дБ
output-rate-resampled = Файл, що грає, має { $rate } Гц і передискретизується для пристрою
output-rate-resampled-short = Файл { $rate } Гц передискретизовано
output-rate-native = Файл, що грає, має { $rate } Гц, тож передискретизації немає
output-rate-native-short = Файл { $rate } Гц, без передискретизації
output-start-track-hint = Запустіть трек, щоб побачити формат, який прийняв пристрій
output-title = Вивід

## overlay- (накладання)

overlay-dim = Притінення
    .description = Наскільки сильно притінюється головна панель під відкритим накладанням
overlay-title = Накладання
overlay-toggle = Перемкнути накладання
    .description = Показати чи сховати панель накладання

## pace- (залишок часу)

pace-under-a-minute = менше хвилини
pace-minutes =
    { $count ->
        [1] приблизно хвилина
        [one] приблизно { $count } хвилина
        [few] приблизно { $count } хвилини
        [many] приблизно { $count } хвилин
       *[other] приблизно { $count } хвилини
    }
pace-hours =
    { $count ->
        [1] приблизно година
        [one] приблизно { $count } година
        [few] приблизно { $count } години
        [many] приблизно { $count } годин
       *[other] приблизно { $count } години
    }
pace-half-hours = приблизно { $value } години
pace-days =
    { $count ->
        [1] приблизно день
        [one] приблизно { $count } день
        [few] приблизно { $count } дні
        [many] приблизно { $count } днів
       *[other] приблизно { $count } дня
    }
pace-workers =
    { $count ->
        [one] { $count } обробник
        [few] { $count } обробники
        [many] { $count } обробників
       *[other] { $count } обробника
    }

## panel- (панелі)

panel-settings = Налаштування панелі
panel-settings-window-title = zyv - Налаштування: { $kind }
panel-menu-label = Панель
panel-save-as-preset = Зберегти як пресет
panel-rename = Перейменувати
    .description = Дати цій панелі власну назву
panel-rename-name = Назва
panel-rename-note = Показується на вкладці панелі; порожнє поле повертає вбудовану назву
panel-rename-hint-after = для перейменування
panel-rename-window-title = zyv - перейменувати { $kind }
panel-save-preset-window-title = zyv - зберегти { $kind } як пресет
panel-was-closed = Цю панель закрито
panel-reset = Скинути
    .description = Повернути цим налаштуванням типові значення
panel-inverse = Інвертувати
panel-apply-song-theme = Застосувати тему з пісні
panel-page-appearance = Вигляд
panel-page-behavior = Поведінка
panel-page-shader = Шейдер
panel-section-placement = Розташування
panel-section-size = Розмір
panel-section-opacity = Непрозорість
panel-section-frame = Рамка
panel-section-colors = Кольори
panel-section-font = Шрифт
panel-section-slider = Повзунок
panel-section-shader = Шейдер
panel-section-signals = Сигнали
panel-section-slots = Комірки
panel-awaiting-approval = Очікує схвалення
panel-size-off = Вимк.
panel-locked = Заблоковано
    .description = Закріпити цю панель, щоб її не можна було перетягувати й переставляти
panel-drag-anchor = Якір перетягування
    .description = Перетягування будь-де на цій панелі рухає її вікно, а клацання й далі доходять до її елементів керування; для компонувань без рамок вікон
panel-slot-controls = Керування комірками
    .description = Показувати кутові кнопки, якими ця панель міняє місцями й прибирає вкладені в неї панелі
panel-min-width = Мін. ширина
    .description = Не давати зміні розміру стиснути цю панель вужче за це значення
panel-max-width = Макс. ширина
    .description = Не давати цій панелі розтягнутися ширше за це значення
panel-min-height = Мін. висота
    .description = Не давати зміні розміру стиснути цю панель нижче за це значення
panel-max-height = Макс. висота
    .description = Не давати цій панелі розтягнутися вище за це значення
panel-own-opacity = Власна непрозорість
    .description = Дати цій панелі власну непрозорість поверхні замість загальної для програми
panel-surface-opacity = Непрозорість поверхні
    .description = Наскільки непрозора поверхня цієї панелі
panel-margin = Зовнішній відступ
    .description = Простір, який ця панель лишає поза рамкою, з кожного боку
panel-padding = Внутрішній відступ
    .description = Простір усередині краю цієї панелі, на її власному тлі, з кожного боку
panel-rounding = Заокруглення
    .description = Наскільки заокруглені кути цієї панелі
panel-border = Рамка
    .description = Лінія кольору рамки вздовж кожного боку цієї панелі; 0 — без лінії
panel-side-top = { $label } (зверху)
panel-side-right = { $label } (справа)
panel-side-bottom = { $label } (знизу)
panel-side-left = { $label } (зліва)
panel-font = Шрифт
    .description = Гарнітура панелі; типово береться шрифт програми
panel-font-size = Розмір шрифту
    .description = Наскільки великий текст цієї панелі як частка розміру шрифту програми
panel-slider-rounding = Заокруглення повзунків
    .description = Наскільки заокруглені кінці повзунків цієї панелі
panel-slider-knob = Ручка повзунка
    .description = Показувати круглу ручку на повзунках цієї панелі
panel-surface-shader = Шейдер поверхні
    .description = Малювати шейдер на поверхні цієї панелі
panel-run-when-idle = Працювати без відтворення
    .description = Рухати шейдер, навіть коли нічого не грає
panel-shader-is-scene = Цей шейдер — сцена, тож він заповнює панель, а не малює поверх неї
    .description = Показується, коли шейдер панелі є сценою
panel-dock-back = Повернути на місце
panel-pop-out = Відкріпити
panel-close = Закрити
panel-duplicate = Дублювати
panel-reveal-in-browser = Показати у файловому менеджері
panel-play-next = Відтворити наступним
panel-add-to-queue = Додати до черги
panel-add-to-playlist = Додати до плейлиста
panel-remove-bookmarks =
    { $count ->
        [1] Видалити закладку
        [one] Видалити { $count } закладку
        [few] Видалити { $count } закладки
        [many] Видалити { $count } закладок
       *[other] Видалити { $count } закладки
    }
panel-favourite-add = Додати до улюбленого
panel-favourite-remove = Прибрати з улюбленого
    .description = Зняти з вибраних треків позначку улюбленого
panel-copy = Копіювати
panel-copy-title = Копіювати назву
panel-copy-artist = Копіювати виконавця
panel-copy-album = Копіювати альбом
panel-copy-filename = Копіювати ім’я файлу
panel-copy-path = Копіювати шлях
panel-copy-link = Копіювати посилання
panel-open-in-browser = Відкрити в браузері
panel-link-missing = Тут немає вебсторінки
panel-link-failed = Не вдалося отримати посилання
panel-catalog-custom-controls = Власні елементи керування
panel-title-custom-controls = Власні елементи керування
panel-controls-unconfigured = Ще не налаштовано
panel-page-layout = Макет
panel-page-view = Вигляд
panel-page-content = Вміст
panel-page-source = Джерело
panel-page-bindings = Прив’язки
panel-page-emitters = Випромінювачі
panel-page-forces = Сили
panel-page-scene = Сцена
panel-title-library = Бібліотека
panel-title-album-grid = Сітка альбомів
panel-catalog-album-carousel = Карусель альбомів
panel-catalog-artist-grid = Сітка виконавців
panel-catalog-biography = Біографія
panel-catalog-cover-art = Обкладинка
panel-catalog-drawer = Шухляда
panel-catalog-eq-widget = Віджет еквалайзера
panel-catalog-filter = Фільтр
panel-catalog-folder-tree = Дерево тек
panel-catalog-genre-grid = Сітка жанрів
panel-catalog-health-widget = Віджет стану
panel-catalog-group-application = Програма
panel-catalog-group-arrangement = Компонування
panel-catalog-group-catalogue = Каталог
panel-catalog-group-controls = Керування
panel-catalog-group-details = Подробиці
panel-catalog-group-experimental = Експериментальні
panel-catalog-group-plugins = Плагіни
    .description = Панелі, які надають плагіни
panel-catalog-group-visualizers = Візуалізатори
panel-catalog-group-widgets = Віджети
panel-catalog-history = Історія
panel-catalog-bookmarks = Закладки
panel-catalog-stations = Станції
panel-catalog-menu = Меню
panel-catalog-metadata = Метадані
panel-catalog-oscilloscope = Осцилограф
panel-catalog-overlay = Накладання
panel-catalog-particles = Частинки
panel-catalog-playlists = Плейлисти
panel-catalog-queue = Черга
panel-catalog-queue-widget = Віджет черги
panel-catalog-seek = Перемотування
panel-catalog-slide = Слайд
panel-catalog-spectrogram = Спектрограма
panel-catalog-spectrum = Спектр
panel-catalog-stats-widget = Віджет статистики
panel-catalog-status = Стан
panel-catalog-track-info = Відомості про трек
panel-catalog-vu-meter = Індикатор рівня
panel-catalog-waveform = Хвильова форма
panel-catalog-window-controls = Кнопки вікна
panel-columns-description = Які стовпці треків показуються
panel-headings = Заголовки
    .description = Який вигляд мають заголовки списку: вимкнені, компактні чи розгорнуті
panel-jump-to-playing = До того, що грає
panel-menu-display = Вигляд
panel-title-artists = Виконавці
panel-title-genres = Жанри
panel-title-oscilloscope = Осцилограф
panel-title-particles = Частинки
panel-title-playback = Відтворення
panel-title-seek = Перемотування
panel-title-shader = Шейдер
panel-title-spectrogram = Спектрограма
panel-title-spectrum = Спектр
panel-title-theme-toggle = Перемикач теми
    .description = Кнопка, що перемикає світлу й темну тему
panel-title-track-info = Відомості про трек
panel-title-volume = Гучність
panel-title-vu = Індикатор рівня
panel-title-waveform = Хвильова форма
panel-approve = Схвалити
    .description = Довіряти цьому джерелу шейдера й дозволити йому працювати
panel-turn-off = Вимкнути
panel-new-playlist = Новий плейлист...
panel-edit-tags = Редагувати теги...
panel-edit-cover = Редагувати обкладинку...
panel-rename-files = Перейменувати файли...
panel-convert = Конвертувати...
panel-catalog-drag-anchor = Якір перетягування
panel-catalog-spacer = Відступ
panel-title-art-view = Карусель альбомів
panel-title-artist-grid = Сітка виконавців
panel-title-genre-grid = Сітка жанрів
panel-title-biography = Біографія
panel-title-cover-art = Обкладинка
panel-title-drag-anchor = Якір перетягування
panel-title-drawer = Шухляда
panel-title-eq-widget = Віджет еквалайзера
panel-title-filter = Фільтр
panel-title-folder-tree = Дерево тек
panel-title-group = Група
panel-title-history = Історія
panel-title-lyrics = Текст пісні
panel-title-menu = Меню
panel-title-metadata = Метадані
panel-title-output = Вивід
panel-title-overlay = Накладання
panel-title-playlists = Плейлисти
panel-title-queue = Черга
panel-title-queue-widget = Віджет черги
panel-title-search = Пошук
panel-title-slide = Слайд
panel-title-spacer = Відступ
panel-title-stats-widget = Віджет статистики
panel-title-vu-meter = Індикатор рівня
panel-title-window-controls = Кнопки вікна
panel-title-bookmarks = Закладки
panel-title-health-widget = Віджет стану
panel-title-stations = Станції
panel-title-status = Стан
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Зовнішні джерела
    .description = Панелі для перегляду зовнішніх джерел
panel-title-source-browser = Зовнішні джерела
panel-stop-keeping = Більше не зберігати «{ $title }»
panel-stop-keeping-failed = Не вдалося припинити зберігати «{ $title }»

## particles- (частинки)

particles-add-emitter = Додати випромінювач
particles-aim = Напрям
particles-aim-fixed = Сталий
particles-aim-outward = Назовні
particles-burst = Сплеск
particles-color = Колір
particles-cone = Конус
particles-direction = Напрямок
    .description = Куди тягне гравітація (0° — вгору, 180° — вниз)
particles-drag = Опір
    .description = Як швидко частинки сповільнюються під час руху
particles-drift = Дрейф
    .description = Як швидко рухається сама турбулентність
particles-edit-emitters = Редагувати випромінювачі
particles-emitter-label = Випромінювач { $index }
particles-emitter-enabled = Увімкнено
particles-emitter-target = Ціль випромінювача
particles-emitters-empty = Випромінювачів ще немає. Додайте один, щоб запустити поле.
particles-glow = Сяйво
    .description = Оточити кожну частинку м'яким сяйвом
particles-gravity = Тяжіння
particles-gravity-strength = Сила тяжіння
    .description = Наскільки сильно тяжіння тягне частинки у вибраному напрямку
particles-height = Висота
particles-hold-on-pause = Утримувати на паузі
    .description = Заморожувати сцену, поки відтворення на паузі
particles-length = Довжина
    .description = Наскільки довга лінія випромінювача як частка панелі
particles-lifetime = Тривалість життя
particles-position-x = Положення X
particles-position-y = Положення Y
particles-radius = Радіус
particles-rate = Частота
particles-rotation = Обертання
particles-round-particles = Круглі частинки
    .description = Малювати частинки крапками, а не квадратами
particles-scale = Масштаб
    .description = Розмір одного вихору турбулентності
particles-section-emitters = Випромінювачі
particles-section-medium = Середовище
particles-section-particles = Частинки
particles-shape = Форма
particles-shape-box = Прямокутник
particles-shape-line = Лінія
particles-shape-point = Точка
particles-shape-ring = Кільце
particles-size = Розмір
particles-speed = Швидкість
particles-trigger = Запуск
particles-trigger-continuous = Безперервно
particles-turbulence = Турбулентність
particles-turbulence-drift = Дрейф турбулентності
particles-turbulence-scale = Масштаб турбулентності
particles-turbulence-strength = Сила турбулентності
    .description = Наскільки сильно дрейфуюча турбулентність штовхає частинки
particles-width = Ширина
particles-preset-fountain = Фонтан
particles-preset-snowfall = Снігопад
particles-preset-embers = Жарини
particles-preset-starburst = Зоряний вибух
particles-preset-swarm = Рій

## pass- (проходи)

pass-acoustic-body = Кожен трек декодується й описується моделлю { $model }, щоб знаходити схожі треки й перемішувати їх разом. { $lands }
pass-acoustic-lands-database = Описи зберігаються в базі даних бібліотеки; файли не змінюються.
pass-acoustic-lands-tags = Описи записуються в теги файлів, а також у базу даних бібліотеки.
pass-acoustic-no-weights = { $model } ще не завантажено, тож описувати треки нічим. Завантажте її або виберіть власний файл ваг на сторінці «Моделі ML».
pass-acoustic-title =
    { $count ->
        [one] Проаналізувати { $count } трек?
        [few] Проаналізувати { $count } треки?
        [many] Проаналізувати { $count } треків?
       *[other] Проаналізувати { $count } трека?
    }
pass-analyze = Аналізувати
pass-estimate-at = { $estimate }, { $workers_phrase }.
pass-estimate-button = Оцінити
pass-estimating = Оцінювання...
pass-measure = Виміряти
pass-no-estimate = На цьому комп'ютері ще нічого не запускалося, тому оцінки немає. «Оцінити» заміряє кілька треків і розраховує решту за ними.
pass-replaygain-body = Кожен файл декодується й вимірюється, щоб грати з гучністю, з якою його зведено. Альбоми вимірюються цілком, якщо жоден їхній трек не має підсилення. { $lands }
pass-replaygain-lands-database = Підсилення зберігаються в базі даних бібліотеки; файли не змінюються.
pass-replaygain-lands-tags = Підсилення записуються в теги файлів.
pass-replaygain-title =
    { $count ->
        [one] Виміряти { $count } трек?
        [few] Виміряти { $count } треки?
        [many] Виміряти { $count } треків?
       *[other] Виміряти { $count } трека?
    }
pass-tempo-body = Кожен трек без темпу в тегах декодується, і вимірюється його ритм. Темпи зберігаються в базі даних бібліотеки; файли не змінюються.
pass-tempo-retry-body = Треки, ритм яких минулого разу не вдалося виміряти, пробуються знову.
pass-tempo-retry-title =
    { $count ->
        [one] Знову прослухати { $count } відхилений трек?
        [few] Знову прослухати { $count } відхилені треки?
        [many] Знову прослухати { $count } відхилених треків?
       *[other] Знову прослухати { $count } відхиленого трека?
    }
pass-tempo-title =
    { $count ->
        [one] Визначити темп { $count } треку?
        [few] Визначити темп { $count } треків?
        [many] Визначити темп { $count } треків?
       *[other] Визначити темп { $count } трека?
    }
pass-timing = Замір часу на кількох треках...
pass-timing-failed = Не вдалося заміряти час для цієї бібліотеки: { $error }
pass-fill = Заповнити
pass-sortnames-body = Кожного виконавця шукають у MusicBrainz, щоб дізнатися латинське написання для сортування. Сервіс дозволяє один запит на секунду, і це задає темп. Відповіді потрапляють у базу даних бібліотеки; файли ніколи не змінюються.
pass-sortnames-scope-all = Шукати також імена, що вже сортуються латиницею
pass-romanize = Латинізувати
pass-romanize-body = Японські, китайські й корейські імена отримують латинське читання для сортування й пошуку. Читання зберігаються в базі даних бібліотеки; файли не змінюються.
pass-romanize-title =
    { $count ->
        [one] Записати { $count } ім'я латиницею?
        [few] Записати { $count } імені латиницею?
        [many] Записати { $count } імен латиницею?
       *[other] Записати { $count } імені латиницею?
    }
pass-romanize-skips-kanji =
    { $total ->
        [one] { $kanji } з { $total } значення записано кандзі, їх буде пропущено, доки не встановлено японський словник. Отримайте його в «Налаштування > Бібліотека».
        [few] { $kanji } з { $total } значень записано кандзі, їх буде пропущено, доки не встановлено японський словник. Отримайте його в «Налаштування > Бібліотека».
        [many] { $kanji } з { $total } значень записано кандзі, їх буде пропущено, доки не встановлено японський словник. Отримайте його в «Налаштування > Бібліотека».
       *[other] { $kanji } з { $total } значення записано кандзі, їх буде пропущено, доки не встановлено японський словник. Отримайте його в «Налаштування > Бібліотека».
    }
pass-sortnames-title =
    { $count ->
        [one] Знайти { $count } виконавця?
        [few] Знайти { $count } виконавців?
        [many] Знайти { $count } виконавців?
       *[other] Знайти { $count } виконавця?
    }
pass-workers = Обробники
    .description = Скільки треків обробляється одночасно; більше — швидше, але сильніше навантажує комп’ютер

## picker- (вибір)

picker-no-matches = Немає збігів
    .description = Показується, коли пошук приховує всі пункти
picker-choose-folder = Виберіть теку

## playback- (відтворення)

playback-item-previous = Попередній
playback-item-seek-back = Назад
playback-item-play = Відтворити
playback-item-seek-forward = Уперед
playback-item-next = Наступний
playback-item-stop = Стоп
playback-item-volume = Гучність
playback-item-loop = Повтор
playback-item-shuffle = Перемішування
playback-item-continue = Грати далі
playback-item-crossfade = Плавний перехід
playback-item-random = Випадковий
playback-item-stop-after = Стоп після
playback-item-ab-repeat = Повтор A-B
playback-item-favourite = Улюблене
playback-item-rating = Оцінка
playback-sleep-15 = Зупинити через 15 хвилин
playback-sleep-30 = Зупинити через 30 хвилин
playback-sleep-60 = Зупинити через годину
playback-sleep-90 = Зупинити через 90 хвилин
playback-sleep-off = Без таймера сну
playback-sleep-off-remaining = Скасувати таймер сну (лишилося { $minutes } хв)
playback-sleep-tip = Таймер сну
playback-sleep-tip-remaining = Таймер сну, лишилося { $minutes } хв
playback-buttons = Кнопки
    .description = Перетягуйте вздовж смуги, щоб змінити порядок; між рядками або кнопками × і + на чипі — щоб приховати й показати
playback-continue-down-list = Грати далі за списком
playback-continue-off = «Грати далі» вимкнено
playback-continue-weighted = Грати далі, спершу непрослухане
playback-crossfade-inside-albums = Усередині альбомів
playback-crossfade-off = Плавний перехід вимкнено
playback-crossfade-tip = Плавний перехід { $length }
playback-highlight-circle = Коло
playback-highlight-square = Квадрат
playback-hold-draw = { $tip }. Утримуйте, щоб вибрати режим добору
playback-hold-length = { $tip }. Утримуйте, щоб вибрати тривалість
playback-ab-clear = Скинути A-B
playback-ab-set-a = Задати A
playback-ab-set-b = Задати B
playback-ab-tip-a = A на { $a }. Натисніть ще раз, щоб позначити B
playback-ab-tip-looping = Повтор від { $a } до { $b }
playback-ab-tip-off = Позначте початок фрагмента для повтору
playback-hold-order = { $tip }. Утримуйте, щоб вибрати порядок
playback-loop-off = Повтор вимкнено
playback-loop-queue = Повторювати чергу
playback-loop-track = Повторювати цей трек
playback-menu-ab-repeat = Кнопка повтору A-B
playback-menu-continue = Кнопка «Грати далі»
playback-menu-crossfade = Кнопка плавного переходу
playback-menu-favourite = Кнопка улюбленого
playback-menu-random = Кнопка випадкового треку
playback-menu-rating = Зірки оцінки
playback-menu-stop = Кнопка «Стоп»
playback-menu-stop-after = Кнопка «Стоп після»
playback-menu-volume = Кнопка гучності
playback-pause = Пауза
playback-play-highlight = Підсвічування відтворення
    .description = Акцентна заливка кнопки відтворення: коло, м'який квадрат або жодної
playback-random-tip-random = Відтворити випадковий трек
playback-random-tip-similar = Відтворити схожий трек
playback-seek-back-tip = Назад на 10 секунд
playback-seek-forward-tip = Уперед на 10 секунд
playback-shuffle-off = Перемішування вимкнено
playback-shuffle-on = Перемішування ввімкнено, порядок: { $order }
playback-stop-after-armed = Стоп після цього треку заплановано
playback-stop-after-tip = Зупинити після цього треку
playback-stop-tip = Зупинити й вивантажити трек
playback-volume-tip-muted = Увімкнути звук, { $percent }%. Клацніть правою кнопкою для повзунка
playback-volume-tip-unmuted = Вимкнути звук, { $percent }%. Клацніть правою кнопкою для повзунка
playback-preset-minimal = Мінімальний
playback-preset-practice = Практика
playback-preset-discovery = Відкриття

## player- (плеєр)

player-stream-refused = Пропущено трек: { $reason }
player-stream-unreachable = Не вдалося під'єднатися до { $name }: { $reason }

## playlist- (плейлист)

playlist-create-not-savable = Назвіть плейлист, щоб зберегти його
playlist-create-placeholder = Назва плейлиста
playlist-create-rename-title = Перейменувати плейлист
playlist-create-title = Новий плейлист
playlist-create-window-title = zyv - { $verb }

## playlists- (плейлисти)

playlists-art-description = Плитка обкладинки в розгорнутих заголовках
playlists-line-height-description = Один рядок заголовка; він малюється всередині рядків, які блок уже має, тож зменшення рядка звільняє місце, а не збільшує блок
playlists-meta-line = Рядок відомостей
playlists-meta-line-description = Що показує другий рядок під ним, так само
playlists-name-line = Рядок назви
playlists-name-line-description = Що показує перший рядок заголовка, зліва направо; відступ або роздільник ділить його на боки
playlists-columns = Які стовпці треків показуються біля назви
playlists-delete = Видалити плейлист
playlists-edit-query = Змінити запит...
playlists-empty = Плейлистів ще немає; додайте треки або скористайтеся пунктом «Новий плейлист»
playlists-export-tooltip = Експортувати плейлист
playlists-export-failed = Не вдалося зберегти файл: { $reason }
playlists-headings = Заголовки
    .description = Який вигляд мають заголовки плейлистів
playlists-import-tooltip = Імпортувати плейлист
playlists-import = Імпортувати плейлист...
playlists-imported-fallback = Імпортований
playlists-new = Новий плейлист...
playlists-new-smart = Новий розумний плейлист...
playlists-refuse-drag-out = Треки розумного плейлиста не можна витягнути
playlists-refuse-edit-query = Змініть запит, щоб змінити вміст розумного плейлиста
playlists-refuse-smart-source = Розумний плейлист бере треки зі свого запиту
playlists-remove =
    { $count ->
        [1] Прибрати з плейлиста
        [one] Прибрати { $count } трек з плейлиста
        [few] Прибрати { $count } треки з плейлиста
        [many] Прибрати { $count } треків з плейлиста
       *[other] Прибрати { $count } трека з плейлиста
    }
playlists-rename = Перейменувати...
playlists-reverse-tooltip = Зворотний порядок
playlists-title = Плейлисти
playlists-preset-albums = Альбоми
playlists-preset-classic = Класика
playlists-preset-covers = Обкладинки
playlists-preset-minimal = Мінімальний

## plugin- (плагіни)

plugin-action-run = Запустити
plugin-action-done = «{ $action }» завершено
plugin-action-failed = «{ $action }» не вдалося
plugin-action-stopped = «{ $action }» зупинено
plugin-action-show-in-folder = Показати в теці
plugin-action-open-link = Відкрити посилання
plugin-action-by-client = «{ $action }», запущено клієнтом MCP

## position- (позиція)

position-bound-streaming = Недоступно під час потокового відтворення

## preset- (пресети)

preset-save = Зберегти пресет
preset-save-name = Назва пресету
preset-save-replaces = Замінить пресет, який у цьому робочому просторі вже зветься «{ $name }»
preset-save-hint-after = для збереження
preset-back-from = Додати його знову можна через
preset-back-add-panel = Додати панель
preset-back-then = потім
preset-back-presets = Пресети
preset-back-tail = у будь-якому меню панелі. Пресети належать лише цьому робочому простору; в іншому їх не буде.
preset-back-tail-global = у будь-якому меню панелі. Загальні пресети видно в кожному робочому просторі.
preset-group-builtin = Вбудовані
preset-group-global = Загальні
preset-group-workspace = Цей робочий простір
preset-group-other = З { $workspace }
preset-none-for-kind = Для цієї панелі ще немає пресетів
preset-reset = Скинути
preset-save-scope = Зберегти в
    .description = Глобальні пресети видно в кожному робочому просторі, і вони переносять свої шейдери з собою
preset-scope-workspace = Цей робочий простір
preset-scope-global = Загальні
preset-save-replaces-global = Замінить загальний пресет, який уже зветься «{ $name }»

## query- (пошуковий запит)

query-search = Пошук
query-search-box = Поле пошуку
    .description = Показувати поле пошуку; запит діє, лише поки воно видиме
query-source = Джерело пошуку
    .description = Стежити за спільним пошуковим запитом, фільтрувати власним полем цієї панелі або показувати те, що вибрано в іншій панелі
query-source-shared = Спільний
query-source-own = Власний
query-source-selection = Вибране
query-show-search-box = Показувати поле пошуку
    .description = Показувати власне поле пошуку панелі
query-own-query = Власний запит
query-shared-query = Спільний запит

## queue- (черга)

queue-clear = Очистити чергу
queue-empty = Черга порожня
queue-headings = Заголовки
    .description = Який вигляд мають заголовки черги
queue-play-now = Відтворити зараз
    .description = Відтворити цей запис зараз
queue-remove =
    { $count ->
        [1] Прибрати з черги
        [one] Прибрати { $count } трек з черги
        [few] Прибрати { $count } треки з черги
        [many] Прибрати { $count } треків з черги
       *[other] Прибрати { $count } трека з черги
    }
queue-title = Черга
queue-preset-albums = Альбоми
queue-preset-detailed = Докладно
queue-widget-always-modal = Завжди відкривати у вікні
    .description = Щоразу відкривати чергу в модальному вікні, а не переходити до вже відкритої панелі черги
queue-widget-clear-queue = Очистити чергу
queue-widget-more = ще +{ $count }
queue-widget-open-on-click = Відкривати чергу клацанням
    .description = Клацання по віджету переходить до відкритої панелі черги або відкриває чергу у вікні, якщо такої немає
queue-widget-section-click = Клацання
queue-widget-title = Віджет черги
queue-widget-up-next = Далі

## quick- (швидке відтворення)

quick-play-comfortable-rows = Просторі рядки
    .description = Робити кожен результат вищим
quick-play-cover = Обкладинка
    .description = Показувати мініатюру обкладинки ліворуч від кожного результату
quick-play-duration = Тривалість
    .description = Показувати тривалість кожного результату праворуч
quick-play-search-placeholder = Пошук у бібліотеці
quick-play-subtitle = Підзаголовок
    .description = Показувати виконавця й альбом під кожним результатом
quick-play-syntax-absent = Рядки зовсім без значення
    .example = -year
quick-play-syntax-exclude = Усе, крім збігів
    .example = -genre:rock
quick-play-syntax-field = Задати одне поле; значення з пробілами беріть у лапки
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Збіг у назві, виконавці, виконавці альбому, альбомі чи жанрі
    .example = cobalt fox
quick-play-syntax-numeric = Порівняти число; plays:0 і added:<90d працюють так само
    .example = rating:>=4
quick-play-syntax-title = Синтаксис пошуку
quick-play-syntax-year = Цифри, тож префікс охоплює ціле десятиліття
    .example = year:199
quick-play-tag-album = Альбом
quick-play-tag-artist = Виконавець

## route- (маршрути)

route-header = Маршрут
route-signal = Сигнал
    .description = За яким спільним сигналом іде цей маршрут; налаштування тут змінює всі маршрути на ньому
route-new-signal = Новий сигнал
route-shared-note = Спільне для всіх маршрутів цього сигналу
route-signal-gone = Сигнал цього маршруту зник; регулятор тримає значення повзунка, доки вище не вибрано інший.
route-range-note = Діапазон лише для цього параметра
route-quiet = Тихо
    .description = Що показує регулятор у тиші, як частка його власного значення
route-loud = Гучно
    .description = Що показує за повного сигналу; 100 % — власне значення повзунка, нижче «Тихо» модулює вниз
route-slot = Комірка
    .description = Яку з шістнадцяти комірок сигналу шейдера заповнює цей маршрут
route-slot-quiet-description = Що показує комірка в тиші
route-slot-loud-description = Що вона показує за повного сигналу; нижче за «Тихо» комірка йде у зворотному напрямку
route-slot-signal-description = За яким спільним сигналом стежить цей маршрут
route-slot-signal-gone = Сигнал цього маршруту зник; комірка показує нуль, доки не вибрано інший.
route-add = Додати маршрут
    .description = Прив’язати цю комірку до сигналу
route-unrouted = Без маршруту
route-nothing-routed = Маршрутів немає: кожна комірка читає нуль, доки маршрут не подасть у неї сигнал. Шейдер може назвати свої комірки коментарями на кшталт `// @slot 0: bass`, і назви з’являться тут.
route-all-slots-routed = Усі шістнадцять комірок мають маршрути. Спрямуйте один маршрут в іншу комірку або видаліть його, щоб додати новий.
route-pick-slot = Виберіть комірку
route-pick-signal = Виберіть сигнал
route-no-signal = без сигналу
route-no-signals-yet = Поки немає сигналів, за якими можна стежити. Створіть один, і він з’явиться тут; доти комірка показує нуль.
route-open-signals = Відкрити сигнали
route-create-signal = Створити новий сигнал

## search- (пошук)

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Розширений пошук
search-chips-below = Нижче
search-chips-inline = У рядку
search-filter-chips = Плашки фільтрів
search-placeholder = Пошук у бібліотеці

## seek- (смуга перемотування)

seek-item-elapsed = Минуло
seek-item-strip = Смуга
seek-item-ending = Кінець
seek-item-duration = Тривалість
seek-ending = Кінець
    .description = Зворотний відлік часу, що лишився, або повна тривалість
seek-ending-remaining = Лишилося
seek-ending-total = Усього
seek-playhead = Курсор відтворення
    .description = На всю висоту смуги, впритул до лінії або приховано
seek-playhead-full = Повний
seek-playhead-line = Лінія
seek-playhead-max-height = Макс. висота курсора
    .description = Обмежує повну позначку, по центру лінії; 0 — на всю панель
seek-playhead-off = Вимк.
seek-playhead-width = Ширина курсора
    .description = Ширина рухомої позначки позиції
seek-rounding = Заокруглення
    .description = Радіус кутів лінії, аж до капсули за половини товщини
seek-scrobble-marker = Позначка скроблінгу
    .description = Тонка лінія там, де трек зараховується як скроблінг у Last.fm
seek-bookmarks = Закладки
    .description = Закладки поточного треку кутиками під лінією: клацання переходить до закладки, правий клік — редагування
seek-show-timings = Показувати час
seek-dash-length = Довжина штриха
    .description = Довжина штриха підводки й такого самого проміжку після нього
seek-lead-in = Буферизоване наперед
    .description = Як малюється ще не заповнена частина буфера станції — відрізок ліворуч від стрічки
seek-lead-in-dashed = Штрихами
seek-lead-in-faint = Блідо
seek-lead-in-hidden = Приховано
seek-lead-in-sweep = Анімація буфера
    .description = Градієнт, що біжить ще не заповненою частиною, як у смузі завантаження
seek-section-live = Наживо
seek-thickness = Товщина
    .description = Висота лінії треку
seek-preset-hairline = Тонка лінія
seek-preset-stacked = Ярусами
seek-preset-pill = Пігулка

## settings- (налаштування)

settings-language = Мова
    .description = Мова всіх вікон, меню й повідомлень
    .keywords = переклад локаль мова мови інтерфейс локалізація
settings-language-system = (Мова системи)
settings-language-search = Пошук мов
    .description = Вводьте, щоб звузити список мов
settings-window-title = zyv - Налаштування
settings-search-no-matches = Нічого не знайдено для «{ $text }»
    .description = Показується, коли жодне налаштування не відповідає пошуку
settings-search-scope = Шукати лише на відкритій сторінці
    .description = Обмежити пошук відкритою сторінкою
settings-page-appearance = Вигляд
settings-page-application = Програма
settings-page-audio = Аудіо
settings-page-development = Розробка
settings-page-integrations = Інтеграції
settings-page-keymap = Клавіші
settings-page-library = Бібліотека
settings-page-mcp = MCP
settings-page-ml-models = Моделі ML
settings-page-playback = Відтворення
settings-page-plugins = Плагіни
settings-page-providers = Постачальники
settings-page-radio = Радіо
settings-page-shader = Шейдер
settings-page-storage = Сховище
settings-page-workspace = Робочий простір
settings-appearance-backdrop-all-windows = Усі вікна
    .description = Показувати тло й крізь дочірні вікна, а не лише крізь головне
settings-appearance-backdrop-strength = Сила тла
    .description = Наскільки виразно шпалери робочого столу видно за панелями
settings-appearance-milkdrop-beat-sensitivity = Чутливість до ритму
    .description = Наскільки легко тло чує удар; вищі значення реагують на тихіші удари
settings-appearance-milkdrop-color = Колір
    .description = Звідки тло бере кольори: з пресету, теми, палітри чи обкладинки, що грає
settings-appearance-milkdrop-duration = Тривалість пресету
    .description = Скільки грає кожен пресет, перш ніж тло перейде до наступного
settings-appearance-milkdrop-enabled = Тло Milkdrop
    .description = Малювати візуалізацію Milkdrop за всім вікном, поки грає музика
settings-appearance-milkdrop-error-title = Не вдалося запустити тло Milkdrop
settings-appearance-milkdrop-fade-duration = Час переходу
    .description = Скільки тло згасає на паузі чи зупинці й знову з’являється під час відтворення
settings-appearance-milkdrop-flip-horizontal = Віддзеркалити по горизонталі
    .description = Віддзеркалити тло зліва направо
settings-appearance-milkdrop-flip-vertical = Віддзеркалити по вертикалі
    .description = Віддзеркалити тло згори донизу
settings-appearance-milkdrop-fps = Частота кадрів
    .description = Скільки кадрів на секунду малює тло; менша частота коштує менше
    .keywords = частота кадрів fps кадри плавність швидкодія
settings-appearance-milkdrop-hard-cuts = Різкі переходи
    .description = Дозволити сильному удару одразу перемикати на наступний пресет
settings-appearance-milkdrop-idle = Коли нічого не грає
    .description = Що робить тло, поки відтворення на паузі чи зупинене
settings-appearance-milkdrop-locked = Зафіксувати пресет
    .description = Лишатися на поточному пресеті замість переходу далі
settings-appearance-milkdrop-preset = Пресет
    .description = Пресет, який тло показує зараз; виберіть інший або позначте цей як улюблений
settings-appearance-milkdrop-rotation = Ротація
    .description = Якими пресетами йдуть «Наступний», «Попередній» і зміна за часом
settings-appearance-milkdrop-scale = Масштаб рендерингу
    .description = Роздільність, з якою рендериться тло, як частка вікна; менша дешевша
settings-appearance-milkdrop-strength = Сила
    .description = Наскільки непрозоре тло над фоном вікна
settings-appearance-border = Рамка
    .description = Товщина рамки, яку успадковує кожна панель, з кожного боку
settings-appearance-chrome-side = Бік кнопок вікна
    .description = На якому кінці власного заголовка zyv розташовані кнопки; малюється там, де композитор не оформлює вікно, і в дочірніх вікнах без рамки
settings-appearance-chrome-side-left = Ліворуч
    .description = Розмістити кнопки вікна на лівому кінці заголовка
settings-appearance-chrome-side-right = Праворуч
    .description = Розмістити кнопки вікна на правому кінці заголовка
settings-appearance-chrome-style = Стиль кнопок вікна
    .description = Який вигляд мають кнопки власного заголовка zyv; малюється там, де композитор не оформлює вікно, і в дочірніх вікнах без рамки
settings-appearance-cjk-fonts-note = Китайський, японський і корейський текст відображається повільним запасним шрифтом. Установіть пакет шрифтів CJK: fonts-noto-cjk у Debian і Ubuntu, google-noto-sans-cjk-fonts у Fedora, noto-fonts-cjk в Arch, noto-sans-cjk-fonts в openSUSE
settings-appearance-cjk-fonts-title = Не знайдено шрифту CJK звичайної насиченості
settings-appearance-colors-locked-note = Тему з пісні ввімкнено, тож ці кольори задає трек, що грає, і експорт зберігає саме їх. Вимкніть її вище, щоб редагувати кольори
settings-appearance-design-mode = Режим дизайну
    .description = Розблокувати макет, щоб панелі можна було переміщати, ділити й переставляти
settings-appearance-font = Шрифт
    .description = Гарнітура для тексту всієї програми
settings-appearance-font-size = Розмір шрифту
    .description = Базовий розмір тексту, від якого масштабується кожне вікно
    .keywords = текст масштаб збільшення шрифт розмір
settings-appearance-hide-menubar = Сховати рядок меню
    .description = Сховати рядок меню; натисніть Alt, щоб повернути його
settings-appearance-inverse-from-dark = Інверсія темної теми
    .description = Вивести палітру цієї теми з кольорів темної теми
settings-appearance-inverse-from-light = Інверсія світлої теми
    .description = Вивести палітру цієї теми з кольорів світлої теми
settings-appearance-keep-theme = Зберігати тему
    .description = Не дозволяти темі з пісні перемикати світлу й темну тему
settings-appearance-margin = Зовнішній відступ
    .description = Простір, який кожна панель лишає поза рамкою, з кожного боку
settings-appearance-os-decorations = Рамка системи
    .description = Використовувати власний заголовок і рамку вікна робочого середовища
settings-appearance-bare-child-windows = Дочірні вікна без рамки
    .description = Відкривати дочірні вікна, як-от налаштування й відкріплені панелі, без заголовка
settings-appearance-child-titlebar = Заголовок дочірніх вікон
    .description = Дати дочірнім вікнам без рамки тонкий заголовок із кнопкою закриття
settings-appearance-padding = Внутрішній відступ
    .description = Простір між рамкою й вмістом кожної панелі, з кожного боку
settings-appearance-palette-export = Експорт
    .description = Зберегти показані тут кольори у файл палітри
settings-appearance-palette-import = Імпорт
    .description = Завантажити файл палітри в тему, що редагується
settings-appearance-panel-seams = Шви панелей
    .description = Малювати тонкі роздільники між сусідніми панелями
settings-appearance-resize-border = Рамка зміни розміру
    .description = Дозволити змінювати розмір вікон без рамки перетягуванням країв
settings-appearance-rounding = Заокруглення
    .description = Наскільки заокруглені кути кожної панелі
settings-appearance-section-colors = Кольори
    .description = Палітра чинної теми, колір за кольором
settings-appearance-section-frame = Рамка
    .description = Відступи, рамки й заокруглення, які успадковує кожна панель
settings-appearance-section-interface = Інтерфейс
    .description = Меню, кнопки вікна й заголовки
settings-appearance-section-milkdrop = Тло Milkdrop
    .description = Візуалізація Milkdrop за всією програмою, поки грає музика
settings-appearance-section-theming = Тема
    .description = Світла чи темна і чи тонує кольори обкладинка, що грає
settings-appearance-section-transparency = Прозорість
    .description = Наскільки робочий стіл видно крізь вікно
settings-appearance-section-typography = Типографіка
    .description = Шрифт і розмір тексту всієї програми
settings-appearance-slider-knob = Ручка повзунка
    .description = Показувати круглу ручку на повзунках
settings-appearance-slider-rounding = Заокруглення повзунків
    .description = Наскільки заокруглені кінці доріжок повзунків
settings-appearance-song-theming = Тема з пісні
    .description = Тонувати акцентні кольори за обкладинкою треку, що грає
settings-appearance-surface-opacity = Непрозорість поверхонь
    .description = Наскільки непрозорі поверхні панелей
settings-appearance-theme = Тема
    .description = Темна, світла або як у системі. Палітра, з якою рендериться програма, — та, яку редагує редактор кольорів
    .keywords = темна світла режим кольори тема
settings-appearance-theme-dark = Темна
    .description = Завжди використовувати темну палітру
settings-appearance-theme-light = Світла
    .description = Завжди використовувати світлу палітру
settings-appearance-theme-system = Системна
    .description = Стежити за налаштуванням світлої чи темної теми робочого середовища
settings-application-check-updates = Перевіряти оновлення
    .description = Шукати новий випуск zyv під час запуску
settings-application-prerelease-updates = Включати кандидати до випуску
    .description = Пропонувати кандидати до випуску — попередні збірки, що виходять перед випуском для тестування; збірка-кандидат так чи так бачить наступну
settings-application-download-updates = Завантажувати оновлення
    .description = Завантажувати новий випуск у фоні, щоб він був готовий до встановлення
settings-application-enable-ai = Увімкнути функції ШІ
    .description = Увімкнути підтримку MCP і завантаження моделей; їхні сторінки з’являться на бічній панелі
settings-application-lock-panel-resize = Заблокувати розмір панелей
    .description = Не давати перетягувати шви між панелями
settings-application-menu-entry = Пункт у меню програм
    .description = Запис запуску й прив’язки файлів для цього AppImage, що завжди вказують туди, де лежить файл
settings-application-portable-copying = Копіювання даних...
    .description = Показується, поки дані переносяться між портативною текою і звичайною
settings-application-portable-mode = Портативний режим
    .description = Тримати налаштування, бібліотеку й кеші в теці zyv-data поруч із виконуваним файлом, щоб плеєр переносився разом із даними. Вимкнення повертає до системної теки й лишає zyv-data на місці
settings-application-portable-not-writable = Тека програми недоступна для запису
    .description = Показується, коли портативний режим не ввімкнути, бо тека програми лише для читання
settings-application-portable-restart-note = Діє з наступного запуску; цей сеанс лишається на поточній теці
settings-application-remain-in-tray = Лишатися в треї
    .description = Закриття вікна залишає zyv грати в системному треї
settings-application-mini-on-top = Міні-плеєр поверх вікон
    .description = Тримати міні-плеєр над іншими вікнами
settings-application-section-ai = ШІ
    .description = Підтримка MCP і завантаження моделей
settings-application-section-control-socket = Керівний сокет
    .description = Локальний сокет, через який інші програми керують zyv
settings-application-section-data = Дані
    .description = Де zyv зберігає налаштування й бібліотеку
settings-application-section-desktop = Робочий стіл
    .description = Як цей AppImage вбудовується в робоче середовище
settings-application-section-layout = Макет
    .description = Як поводяться панелі макета
settings-application-section-startup = Запуск
    .description = Що zyv перевіряє під час запуску
settings-application-section-window = Вікно
    .description = Як поводяться головне й міні-вікно
settings-application-socket-path = Шлях сокета
    .description = Шлях керівного сокета; інші програми під’єднуються сюди, щоб керувати zyv
settings-audio-broadcast-bitrate = Бітрейт
    .description = Скільки кодувальник MP3 витрачає на секунду потоку
settings-audio-broadcast-enable = Трансляція в Icecast
    .description = Надсилати те, що грає, на сервер Icecast як живий потік
settings-audio-broadcast-host-placeholder = хост icecast
settings-audio-broadcast-login = Вхід джерела
    .description = Ім’я користувача й пароль джерела, яких очікує сервер
settings-audio-broadcast-mount = Точка монтування
    .description = Точка монтування, до якої під’єднуються слухачі, і назва, яку оголошує потік
settings-audio-broadcast-name-placeholder = Назва потоку
settings-audio-broadcast-password-placeholder = Пароль джерела
settings-audio-broadcast-port-invalid = { $text } — не номер порту від 0 до 65535, тож сервер шукається на порту 8000
settings-audio-broadcast-server = Сервер
    .description = Ім’я хоста й порт сервера Icecast
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Плавний перехід
    .description = Як довго один трек переходить у наступний; нуль відтворює їх без пауз
settings-audio-equalizer-note = Формуйте звук смугами еквалайзера, від басів до високих
settings-audio-exclusive-mode = Монопольний режим
    .description = Віддати пристрій виводу лише zyv, щоб ніщо інше не змішувало й не передискретизовувало звук
settings-audio-fade-inside-albums = Переходи всередині альбомів
    .description = Плавно переходити й між треками одного альбому, а не відтворювати їх без пауз
    .keywords = плавний перехід без пауз кросфейд перехід gapless
settings-audio-open-equalizer = Відкрити еквалайзер
    .description = Відкрити вікно еквалайзера
settings-audio-output-buffer = Буфер виводу
    .description = Скільки аудіо стоїть у черзі для пристрою; більші буфери уникають пропусків, менші відповідають швидше
settings-audio-output-buffer-default = Типово (10 мс)
    .description = Дати виводу звичний період 10 мс
settings-audio-output-device = Пристрій
    .description = Пристрій, через який грає zyv
    .description-default = Системний типовий пристрій стежить за налаштуванням робочого середовища
    .description-linux = Монопольний режим захоплює звукову карту просто з ядра, тож у списку звукові карти, а не виводи робочого середовища. Bluetooth та інші пристрої звукового сервера не мають карти для захоплення й показуються лише з вимкненим монопольним режимом
    .description-other = Монопольному виводу потрібен прямий доступ до звукової карти, якого ця система не дає; у списку виводи робочого середовища
settings-audio-output-device-system-default = Типовий системний
    .description = Грати через пристрій, вибраний у робочому середовищі
settings-audio-output-experimental-badge = Експериментально
    .description = Позначає параметр виводу, який може працювати не з кожним пристроєм
settings-audio-output-experimental-tooltip = Цей параметр ще експериментальний і може працювати не з кожним пристроєм
settings-audio-output-format = Формат виводу
    .description = Формат семплів, що надсилається на пристрій
settings-audio-output-format-f32 = 32-біт з рухомою комою
settings-audio-output-format-s16 = 16-біт ціле
settings-audio-output-format-s32 = 32-біт ціле
settings-audio-output-format-widest = Найширший, що приймає пристрій
settings-audio-output-issue-tooltip = Вивід повідомив про проблему; дивіться стан вище
settings-audio-output-mode-exclusive = Монопольний
settings-audio-output-mode-shared = Спільний
settings-audio-output-not-built = Недоступно в цій збірці
    .description = Показується, коли ця збірка zyv не підтримує вибраний вивід
settings-audio-output-rate-follow = Як у файлі
    .description = Надсилати кожен трек з його власною частотою дискретизації, без передискретизації
settings-audio-output-sample-rate = Частота дискретизації
    .description = Частота роботи пристрою; треки з іншою частотою передискретизуються до неї
settings-audio-output-status-error-hint = Виберіть інший пристрій або вимкніть монопольний режим
settings-audio-output-status-error-title = Немає виводу
settings-audio-output-status-idle-hint = Вивід відкривається з початком відтворення
settings-audio-output-status-idle-title = Нічого не грає
settings-audio-replaygain-level-by = Вирівнювати за
    .description = Вирівнювати гучність для кожного треку, для альбому або ніяк
settings-audio-replaygain-measure-missing-button = Виміряти відсутні
    .description = Виміряти треки, які ще не мають значень ReplayGain
settings-audio-replaygain-measure-new = Вимірювати нові файли
    .description = Вимірювати гучність файлів, щойно вони потрапляють у бібліотеку
settings-audio-replaygain-measuring-progress = Вимірювання: { $done } з { $total }
    .description = Як далеко просунулося вимірювання гучності
settings-audio-replaygain-measuring-start = Початок вимірювання...
    .description = Показується, поки вимірювання рахує треки, які треба виміряти
settings-audio-replaygain-mode-album = Альбом
settings-audio-replaygain-mode-off = Вимк.
settings-audio-replaygain-mode-track = Трек
settings-audio-replaygain-preamp = Попереднє підсилення
    .description = Додаткове підсилення понад поправку ReplayGain
    .keywords = підсилення гучність рівень посилення
settings-audio-replaygain-save = Зберігати виміряні підсилення
    .description = Куди потрапляють виміряні підсилення: у базу даних бібліотеки чи у власні теги файлів
settings-audio-replaygain-status-measured = Підсилення мають усі треки ({ $total }); виміряно: { $measured }
settings-audio-replaygain-status-tagged = Усі треки ({ $total }) мають підсилення з тегів
settings-audio-replaygain-untagged = Файли без тегів
    .description = Підсилення для треків, що не мають значень ReplayGain
settings-audio-section-broadcast = Трансляція
    .description = Транслювати те, що грає, на сервер Icecast
settings-audio-section-equalizer = Еквалайзер
    .description = Формування тембру по смугах частот
settings-audio-section-output = Вивід
    .description = Пристрій, формат і частота, через які грає zyv
settings-audio-section-playback = Відтворення
    .description = Керування, плавні переходи й відтворення без пауз
settings-audio-section-replaygain = ReplayGain
    .description = Вирівнювання гучності за виміряними підсиленнями
settings-audio-transport = Керування відтворенням
    .description = Відтворення, пауза, перемотування й випадковий трек звідси
settings-integrations-discord-enable = Увімкнути Rich Presence
    .description = Показувати у профілі Discord, що ви слухаєте
settings-integrations-discord-first-line = Перший рядок
    .description = Шаблон першого рядка статусу, наприклад назва
settings-integrations-discord-hover-line = Підказка обкладинки
    .description = Шаблон тексту, що з’являється при наведенні на обкладинку
settings-integrations-discord-line-off = Порожньо, тож картка пропускає цей рядок
settings-integrations-discord-line-preview = Попередній перегляд: { $line }
    .description = Як рядок виглядає для треку, що грає
settings-integrations-discord-second-line = Другий рядок
    .description = Шаблон другого рядка статусу, наприклад виконавець і альбом
settings-integrations-discord-show-lastfm = Кнопка Last.fm
    .description = Додати кнопку з посиланням на трек у Last.fm
settings-integrations-discord-show-youtube = Кнопка YouTube
    .description = Додати кнопку, що шукає трек на YouTube
settings-integrations-discord-status-line = Рядок статусу
settings-integrations-discord-status-line-app = Назва програми
settings-integrations-discord-status-line-first = Перший рядок
settings-integrations-discord-status-line-second = Другий рядок
settings-integrations-ffmpeg-binary = Програма FFmpeg
    .description = Програма ffmpeg для конвертування треків; лишіть порожнім, щоб узяти ту, що в шляху пошуку
settings-integrations-ffmpeg-fail-note = Перевірте шлях або встановіть ffmpeg із пакетів вашого дистрибутива
settings-integrations-ffmpeg-fail-title = ffmpeg не запустився
settings-integrations-ffmpeg-missing-note = Для конвертування треків потрібен ffmpeg. Установіть його з пакетів вашого дистрибутива або вкажіть шлях вище
settings-integrations-ffmpeg-missing-note-flatpak = Для конвертування треків потрібен ffmpeg. Покладіть програму ffmpeg у теку даних zyv і вкажіть шлях вище
settings-integrations-ffmpeg-missing-title = ffmpeg не встановлено
settings-integrations-ffmpeg-ok-note = ffmpeg працює; треки можна конвертувати
settings-integrations-ffmpeg-reveal = Показати теку даних
    .description = Відкрити теку даних zyv, куди кладуть вкладений ffmpeg
settings-integrations-ffmpeg-test = Перевірити
    .description = Запустити ffmpeg один раз, щоб перевірити, чи він працює
settings-integrations-lastfm-api-key-row = Ключ API
    .description = Ключ API вашого власного застосунку Last.fm замість вбудованого
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } сердечко
        [few] { $n } сердечка
        [many] { $n } сердечок
       *[other] { $n } сердечка
    }
    .description = Кількість улюблених треків
settings-integrations-lastfm-import-loved = Імпортувати улюблені треки
    .description = Позначити треки, улюблені на Last.fm, як улюблені в бібліотеці
settings-integrations-lastfm-import-plays = Імпортувати кількість прослуховувань
    .description = Додати ваші прослуховування з Last.fm до історії бібліотеки
settings-integrations-lastfm-import-plays-button = Імпортувати прослуховування
    .description = Почати імпорт кількості прослуховувань з Last.fm
settings-integrations-lastfm-intro-builtin = Під’єднайте обліковий запис Last.fm: авторизуйте zyv у браузері, і відтворені треки скроблитимуться туди
    .description = Як працює з’єднання з Last.fm
settings-integrations-lastfm-intro-custom = Під’єднайте обліковий запис Last.fm власним ключем API і секретом: авторизуйте zyv у браузері, і відтворені треки скроблитимуться туди
    .description = Як працює з’єднання з Last.fm із власним ключем API
settings-integrations-lastfm-key-placeholder = Ключ API
settings-integrations-lastfm-love-failed = Останнє не вдалося: { $error }
settings-integrations-lastfm-love-pending = Очікують надсилання: { $hearts }
    .description = Улюблені треки, ще не надіслані на Last.fm
settings-integrations-lastfm-love-pending-failed = Очікують надсилання: { $hearts }, остання спроба: { $error }
settings-integrations-lastfm-secret-placeholder = Спільний секрет
settings-integrations-lastfm-secret-row = Спільний секрет
    .description = Спільний секрет вашого власного застосунку Last.fm
settings-integrations-lastfm-status-elsewhere = Під’єднано в іншій інсталяції zyv; кожна авторизується під власним ідентифікатором API, тож під’єднайте й цю
settings-integrations-librefm-intro = Під’єднайте обліковий запис Libre.fm: авторизуйте zyv у браузері, і відтворені треки скроблитимуться туди, щойно перейдуть поріг
    .description = Як працює з’єднання з Libre.fm
settings-integrations-listenbrainz-get-token = Отримати токен
    .description = Відкрити сторінку налаштувань ListenBrainz, де показано ваш токен користувача
settings-integrations-listenbrainz-intro = Вставте токен користувача зі сторінки налаштувань ListenBrainz; прослуховування надсилаються, щойно відтворення перейде поріг
    .description = Як працює з’єднання з ListenBrainz
settings-integrations-listenbrainz-token-placeholder = Токен
settings-integrations-listenbrainz-token-row = Токен користувача
    .description = Токен, що дає zyv змогу надсилати прослуховування до вашого облікового запису ListenBrainz
settings-integrations-love-favourites = Вподобати улюблене
    .description = Вподобати трек на Last.fm, коли ви позначаєте його як улюблений, і скасувати, коли знімаєте позначку
settings-integrations-scrobble-connect = Під’єднати
    .description = Авторизувати zyv у браузері
settings-integrations-scrobble-disconnect = Від’єднати
    .description = Забути обліковий запис; більше нічого туди не скроблиться
settings-integrations-scrobble-finish-connecting = Завершити під’єднання
    .description = Завершіть, коли авторизуєте zyv у браузері
settings-integrations-scrobble-reconnect = Під’єднати знову
    .description = Знову авторизувати zyv у браузері
settings-integrations-scrobble-status-checking = Перевірка токена
settings-integrations-scrobble-status-confirming = Підтвердження...
settings-integrations-scrobble-status-connected = Під’єднано як { $username }
settings-integrations-scrobble-status-failed = Не вдалося під’єднатися: { $error }
settings-integrations-scrobble-status-invalid = { $service } відхилив цей токен
settings-integrations-scrobble-status-not-connected = Не під’єднано
settings-integrations-scrobble-status-rejected = { $service } відхилив сеанс; під’єднайтеся знову
settings-integrations-scrobble-status-requesting = Запит токена...
settings-integrations-scrobble-status-waiting = Авторизуйте zyv у браузері, а потім завершіть під’єднання
settings-integrations-scrobble-threshold = Поріг скроблінгу
    .description = Яка частина треку має прозвучати, щоб він зарахувався як прослуховування
settings-integrations-scrobble-tracks = Скроблити треки
    .description = Надсилати відтворені треки під’єднаним сервісам
settings-integrations-scrobble-working = Виконується...
    .description = Очікування відповіді сервісу
settings-integrations-section-conversion = Конвертування
    .description = Програма ffmpeg для конвертування треків
settings-integrations-section-discord = Discord Rich Presence
    .description = Показувати у профілі Discord, що грає
settings-integrations-section-lastfm = Last.fm
    .description = Скроблінг, улюблені треки й імпорт для облікового запису Last.fm
settings-integrations-section-librefm = Libre.fm
    .description = Скроблінг до облікового запису Libre.fm
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Прослуховування, надіслані до облікового запису ListenBrainz
settings-integrations-section-scrobbling = Скроблінг
    .description = Чи й коли відтворені треки надсилаються під’єднаним сервісам
settings-integrations-subsonic-connect = Під’єднати
    .description = Перевірити адресу сервера й вхід і прочитати бібліотеку сервера
settings-integrations-subsonic-credentials = Вхід
    .description = Обліковий запис на сервері; пароль зберігається в accounts.json, ніколи не в settings.json
settings-integrations-subsonic-name = Назва
    .description = Назва цього сервера в zyv; якщо лишити порожнім, буде ім’я хоста
settings-integrations-subsonic-name-placeholder = Назва
settings-integrations-subsonic-new = Новий сервер
    .description = Сервер, що ще не має назви чи адреси
settings-integrations-subsonic-password-placeholder = Пароль
settings-integrations-subsonic-remove = Видалити сервер
    .description = Забути цей сервер і прибрати його треки з бібліотеки
settings-integrations-subsonic-server = Сервер
    .description = Адреса сервера Subsonic, наприклад https://music.example.com
settings-integrations-subsonic-status-failed = Не вдалося з’єднатися із сервером: { $error }
settings-integrations-subsonic-status-ok = Під’єднано до { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } трек, остання синхронізація { $date }
        [few] { $n } треки, остання синхронізація { $date }
        [many] { $n } треків, остання синхронізація { $date }
       *[other] { $n } трека, остання синхронізація { $date }
    }
settings-integrations-subsonic-sync-failed = Синхронізація не вдалася: { $error }
settings-integrations-subsonic-sync-never = Ще не синхронізовано
    .description = Бібліотеку цього сервера ще не прочитано
settings-integrations-subsonic-sync-now = Синхронізувати зараз
    .description = Запитати сервер, що він має, і привести бібліотеку у відповідність; треки, яких він більше не перелічує, прибираються
settings-integrations-subsonic-syncing = Синхронізація альбому { $done } з { $total }
    .description = Як далеко просунулася синхронізація із сервером
settings-integrations-subsonic-syncing-start = Синхронізація: запит альбомів у сервера...
    .description = Показується, поки сервер ще перелічує свої альбоми і їхня кількість невідома
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Використовувати цей сервер
    .description = Читати його бібліотеку й відтворювати з нього; якщо вимкнено, його треки лишаються в бібліотеці прихованими
settings-integrations-subsonic-user-placeholder = Ім’я користувача
settings-keymap-clash = { $chord } також призначено для «{ $other }»; спрацює лише одне
    .description = Показується, коли записане поєднання вже призначено іншій команді
settings-keymap-not-bound = Не призначено
    .description = Показується для команди без поєднання клавіш
settings-keymap-recording = Натисніть клавіші
    .description = Показується, поки zyv чекає нове поєднання
settings-keymap-restore = Відновити
    .description = Повернути цій команді клавіші, з якими вона постачається
settings-keymap-restore-all = Відновити всі поєднання
    .description = Повернути всім командам клавіші, з якими вони постачаються, зокрема тим, для яких у цій збірці вже немає рядка
settings-keymap-section-defaults = Типові
    .description = Відновити постачені поєднання або скасувати останнє скидання
settings-keymap-undo = Скасувати
    .description = Повернути поєднання, які відкинуло останнє скидання
settings-keymap-undo-last = Скасувати останнє скидання
    .description = Повернути поєднання, які відкинуло останнє скидання, рядка чи всіх
settings-library-acoustic-all-described = Усі треки ({ $total }) описано: { $label }
    .description = Показується, коли кожен трек має акустичний опис
settings-library-acoustic-auto = Описувати нові файли
    .description = Описувати файли, щойно вони потрапляють у бібліотеку
settings-library-acoustic-enable = Описувати звучання треків
    .description = З’ясовувати, як звучить кожен трек, щоб знаходити схожі треки й перемішувати їх разом
settings-library-acoustic-extractor = Екстрактор
    .description = Який екстрактор описує треки: швидкий вбудований чи завантажена модель
settings-library-acoustic-extractor-model = Модель
    .description = Описувати треки вибраною завантаженою моделлю
settings-library-acoustic-fallback = Аналіз
    .description = Показується замість назви екстрактора, коли її немає
settings-library-acoustic-partial = { $label }: описано { $done } з { $total }
    .description = Показується, поки деяким трекам ще бракує акустичного опису
settings-library-acoustic-progress = { $running }: { $done } з { $total }
    .description = Як далеко просунувся акустичний прохід
settings-library-acoustic-progress-start = { $running }: з’ясовується, чого бракує...
    .description = Показується, поки акустичний прохід рахує треки, які ще треба описати
settings-library-acoustic-save = Зберігати описи
    .description = Куди потрапляють описи: у базу даних бібліотеки чи у власні теги файлів
settings-library-add-folder = Теку...
    .description = Додати теку з музикою до бібліотеки
settings-library-add-subsonic = Сервер Subsonic...
    .description = Додати сервер Subsonic до бібліотеки
settings-library-col-source = Джерело
    .description = Заголовок стовпця джерел
settings-library-duplicates = Дублікати...
    .description = Знайти треки, що є в бібліотеці кілька разів
settings-library-embed-button = Вбудувати збережені метадані...
    .description = Відкрити вікно, що записує збережені метадані у файли
settings-library-exclude-col = Виключено
settings-library-exclude-intro = Файли й теки, що відповідають цим шаблонам, не потрапляють до бібліотеки. Шаблон без скісної риски відповідає назві будь-де; шаблон зі скісною рискою зіставляється від верху кожної теки-джерела. Регістр не враховується, а теку, що відповідає шаблону, пропускають цілком.
    .description = Що роблять шаблони виключення і як вони зіставляються
settings-library-exclude-invalid = Не вдалося прочитати шаблон: { $reason }
    .description = Показується, коли шаблон виключення не вдається прочитати
settings-library-exclude-none = Нічого не виключено
settings-library-exclude-nudge = Перескануйте, щоб застосувати змінені шаблони
    .description = Показується, щойно шаблони виключення відрізняються від тих, що були при відкритті сторінки
settings-library-exclude-placeholder = *.tmp або Live/**
settings-library-folder-col-albums = Альбоми
    .description = Заголовок стовпця альбомів
settings-library-folder-col-size = Розмір
    .description = Заголовок стовпця розміру
settings-library-folder-col-tracks = Треки
    .description = Заголовок стовпця треків
settings-library-folders-intro = Теки й сервери, з яких zyv читає музику
    .description = Що містить список джерел
settings-library-genre-separator-nudge = Перескануйте, щоб поділити жанри, які вже є в бібліотеці
    .description = Показується, щойно поділ жанрів відрізняється від того, що був при відкритті сторінки
settings-library-merge-case = Об’єднувати варіанти регістру
    .description = Вважати імена, що відрізняються лише великими літерами, одним виконавцем, альбомом чи жанром
settings-library-no-sources = Джерел ще немає
    .description = Показується, коли бібліотека ще не має тек чи серверів
settings-library-portal-hint = Щоб натомість дати zyv прямий доступ, виконайте цю команду, перезапустіть zyv і додайте теку знову:
settings-library-portal-note = Тека, вибрана через портал, в іншому сеансі може опинитися за новим шляхом, а зміни в ній можуть лишитися непоміченими.
settings-library-portal-title = zyv бачить цю теку через файловий портал
settings-library-repair-tags = Виправити теги...
    .description = Відкрити вікно виправлення тегів для пошкоджених чи неправильно закодованих тегів
settings-library-section-sources = Джерела
    .description = Теки й сервери, з яких читає бібліотека
settings-library-section-stored-metadata = Збережені метадані
    .description = Запис того, що зберігає бібліотека, назад у файли
settings-library-section-tempo = Аналіз темпу
    .description = Вимірювання темпу треків, що не мають його в тегах
settings-library-source-off = Вимк.
settings-library-source-on = Увімк.
settings-library-source-synced = Синхронізовано { $date }
    .description = Коли джерело востаннє синхронізувалося
settings-library-split-genres = Ділити жанри за комами й скісними рисками
    .description = Ділити теги жанрів на кшталт «Rock/Pop» чи «Jazz, Soul» на окремі жанри
settings-library-subsonic-add-note = Працює з Navidrome, Airsonic, gonic та будь-яким іншим сервером, що розмовляє Subsonic API
settings-library-subsonic-add-title = Додати сервер Subsonic
settings-library-tempo-auto = Вимірювати нові файли
    .description = Вимірювати темп файлів, щойно вони потрапляють у бібліотеку
settings-library-tempo-enable = Вимірювати темп
    .description = Вимірювати темп треків, теги яких його не вказують
settings-library-tempo-progress = Замір темпу: { $done } з { $total }
    .description = Як далеко просунувся прохід темпу
settings-library-tempo-progress-start = Замір темпу: з’ясовується, чого бракує...
    .description = Показується, поки прохід темпу рахує треки, які ще треба виміряти
settings-library-tempo-refused = . Не вдалося виміряти: { $count }
    .description = Треки, яких прохід темпу не зміг виміряти
settings-library-tempo-retry = Повторити відхилені
    .description = Знову спробувати треки, які не вдалося виміряти
settings-library-tempo-status-measured = Темп мають усі треки ({ $total }); виміряно: { $measured }
settings-library-tempo-status-measured-some = Треків із темпом: { $covered } з { $total }; виміряно: { $measured }
settings-library-tempo-status-none = Жоден із треків ({ $total }) ще не має темпу
settings-library-tempo-status-partial = Треків із темпом: { $covered } з { $total } (виміряно: { $measured }); ще виміряти: { $missing }
settings-library-tempo-status-tagged = Усі треки ({ $total }) мають темп із тегів
settings-library-tempo-status-tagged-some = Треків із темпом із тегів: { $covered } з { $total }
settings-library-unreachable-tip = Ця тека зараз недоступна
settings-library-watch-folders = Стежити за теками
    .description = Підхоплювати зміни в теках бібліотеки одразу, як вони стаються
    .keywords = inotify стеження моніторинг пересканування автоматично теки
settings-library-watch-over-budget = Вимкнено: бібліотека охоплює тек: { $folders }, і кожній потрібне одне спостереження за файлами Linux — більше, ніж { $budget }, які застосунок візьме зі спільного ліміту системи. Проскануйте вручну, щоб урахувати зміни
settings-library-write-stored = Записати збережене у файли
    .description = Вбудувати тексти пісень, підсилення й описи, що зберігає бібліотека, у самі файли
settings-show-readings = Показувати читання
    .description = Показувати латинізоване читання під японськими, китайськими й корейськими іменами
settings-mcp-client-config = Конфігурація клієнта
    .description = Вставте до списку серверів клієнта MCP (Claude Code, Claude Desktop чи будь-якого іншого), щоб він міг питати zyv про бібліотеку, те, що грає, і керування відтворенням. zyv має бути запущено; інструменти працюють через його керівний сокет
settings-mcp-enable = Увімкнути сервер MCP
    .description = Відповідати на виклики інструментів від під’єднаних клієнтів MCP. Проксі перевіряє це під час кожного виклику, тож поки вимкнено, клієнти отримують відмову з причиною; конфігурацію нижче можна налаштувати будь-коли
settings-mcp-plugins = Дозволити клієнтам MCP плагіни
    .description = Дозволити під’єднаним клієнтам переглядати й шукати в плагінах і запускати оголошені ними дії. Відповідь плагіна доходить до моделі як є, а дія діє на сервіс плагіна так само, як вибір її в меню. Кожна дія, запущена клієнтом, показує сповіщення
settings-mlmodels-checking = Перевірка...
    .description = Показується, поки zyv перевіряє вибраний файл моделі
settings-mlmodels-choose-file = Вибрати файл
    .description = Вибрати файл ваг моделі з диска
settings-mlmodels-custom-description-empty = Вкажіть zyv власну контрольну точку PANNs CNN10 у форматі safetensors. Вона читається на місці й називається за хешем, тож друга контрольна точка описує бібліотеку окремо, а не використовує координати першої
settings-mlmodels-download-failed = Не вдалося завантажити { $label }: { $reason }
settings-mlmodels-downloading = Завантаження { $label }: { $done } з { $total }
    .description = Як далеко просунулося завантаження моделі
settings-mlmodels-stopping = Зупинка завантаження { $label }...
    .description = Показується, поки завантаження моделі завершується
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = Не вдалося завантажити словник: { $reason }
settings-dictionary-downloading = Завантаження словника: { $done } з { $total }
    .description = Як далеко просунулося завантаження словника
settings-dictionary-heading = Латинізація
settings-dictionary-not-offered = . У цій збірці недоступний для завантаження.
settings-dictionary-stopping = Зупинка завантаження...
    .description = Показується, поки завантаження словника завершується
settings-mlmodels-fallback-model = модель
    .description = Використовується замість назви моделі, коли її немає
settings-mlmodels-fallback-the-model = Модель
    .description = Використовується на початку речення замість назви моделі, коли її немає
settings-mlmodels-kind-custom = Власна
    .description = Модель, завантажена з вибраного вами файлу
settings-mlmodels-kind-recommended = Рекомендована
    .description = Модель, яку zyv пропонує для цієї роботи
settings-mlmodels-pass-stopped = Останній прохід зупинився: { $reason }
    .description = Показується, коли останній прохід аналізу завершився передчасно
settings-mlmodels-weights-file = Файл ваг
    .description = Файл ваг власної моделі
settings-playback-continuation-continue = Продовжувати
    .description = Коли черга закінчується, грати далі за списком, з якого вона почалася, потім решту бібліотеки
settings-playback-continuation-off = Вимк.
    .description = Коли черга закінчується, відтворення зупиняється
settings-playback-continuation-weighted = Зважено
    .description = Коли черга закінчується, брати треки з усієї бібліотеки: спершу ще не відтворені, нещодавно прослухані — наостанок
settings-playback-keep-playing = Грати далі
    .description = Що грає, коли черга вичерпується
settings-playback-live-buffer = Буфер прямого ефіру
    .description = Наскільки далеко назад зберігається живий потік, щоб його можна було призупинити й перемотати.
    .keywords = потік радіо затримка буфер ефір
settings-playback-live-buffer-memory = Займає приблизно від { $low } до { $high } пам’яті.
    .description = Пам’ять, яку займає буфер прямого ефіру за звичайних бітрейтів потоків
settings-playback-live-buffer-playing = { $size } для потоку, що грає зараз.
    .description = Пам’ять, яку займає буфер прямого ефіру для потоку, що грає зараз
settings-playback-live-buffer-cap = Ніколи не більше за { $cap }.
    .description = Найбільше пам’яті, яке може зайняти буфер прямого ефіру
settings-playback-capture-album = Альбом для записів
    .description = Тег альбому для збережених пісень; %station% підставляє назву станції, а порожнє поле не записує альбом
settings-playback-capture-buffer-title = Буфер прямого ефіру коротший за більшість пісень
settings-playback-capture-buffer-note = Буфер прямого ефіру вміщує { $buffer }, тож довші пісні зберігаються обрізаними. { $default } вистачає для більшості пісень
settings-playback-capture-album-placeholder = Лишіть порожнім
settings-playback-capture-choose = Вибрати теку...
    .description = Виберіть теку для збережених пісень
settings-playback-capture-enable = Зберігати пісні з потокових джерел
    .description = Зберігати кожну пісню, що грає зі станції чи потоку, окремим файлом
settings-playback-capture-caveat = Пісні діляться там, де змінюється назва в потоці, тож початок чи кінець пісні може обрізатися, якщо станція надсилає назви із запізненням
    .description = Чому збережена пісня може починатися чи закінчуватися трохи не там
settings-playback-capture-folder = Тека для записів
    .description = Тека, куди потрапляють збережені пісні
settings-playback-capture-library = Додати до бібліотеки
    .description = Зробити теку записів джерелом бібліотеки, щоб збережені пісні з’являлися разом з іншими. Вимкнення прибирає їх з бібліотеки, а не з диска.
settings-playback-capture-library-held = Тека записів лежить усередині { $source }, тож збережені пісні й так потрапляють до бібліотеки
    .description = Показується, коли тека бібліотеки вже містить теку записів
settings-playback-capture-pattern = Назви записів
    .description = Як називаються збережені пісні й як вони розкладаються по теках
settings-playback-capture-pattern-date = %date% — день, коли пісню збережено
    .description = Що означає заповнювач дати
settings-playback-capture-pattern-preview = Попередній перегляд: { $name }
    .description = Як називалася б пісня, збережена зараз
settings-playback-capture-pattern-station = %station% — назва станції
    .description = Що означає заповнювач станції
settings-playback-capture-pattern-source = %source% — власна назва потоку
    .description = Що означає заповнювач джерела
settings-playback-section-capture = Запис
    .description = Збереження пісень, що грають із потокових джерел
settings-playback-play-order = Порядок відтворення
    .description = У якому порядку грає черга
settings-playback-rating-scale = Шкала оцінок
    .description = Як показуються й вводяться оцінки
settings-playback-rating-scale-numeric = 0-10
    .description = Оцінювати від 0 до 10
settings-playback-rating-scale-stars = Зірки
    .description = Оцінювати п’ятьма зірками з кроком у половину
settings-playback-restore-last-session = Відновлювати останній сеанс
    .description = Починати з черги й позиції, на яких ви зупинилися
settings-playback-section-queue = Черга
    .description = Як грає черга і що йде після неї
settings-playback-section-streaming = Потокове відтворення
    .description = Буферизація живих потоків
settings-playback-section-ratings = Оцінки
    .description = Як показуються й вводяться оцінки
settings-playback-section-stepping = Кроки
    .description = Наскільки далеко команди кроку зсувають позицію відтворення
settings-playback-step = Розмір кроку
    .description = Наскільки один крок зсуває позицію відтворення
settings-playback-step-preview = Прослуховування кроку
    .description = Скільки звучить після кожного кроку, щоб ви почули, куди потрапили
settings-playback-section-startup = Запуск
    .description = Що відбувається під час запуску zyv
settings-playback-shuffle-random = Випадково
    .description = Перемішувати у звичайному випадковому порядку
settings-playback-shuffle-similar = Схожі
    .description = Перемішувати так, щоб кожен трек вів до схожого на нього за звучанням
settings-playback-unrated-dots = Крапки без оцінки
    .description = Показувати бліді крапки там, де трек ще не має оцінки
settings-plugins-enable = Увімкнути плагіни
    .description = Дозволити працювати плагінам із теки плагінів. Кожен має ще й власний перемикач нижче й працює як програма на цьому комп’ютері з вашими правами
settings-plugins-intro = Плагіни додають джерела, тексти пісень і дії в меню. Кожен працює як окрема програма; вмикайте лише той, якому довіряєте
    .description = Що таке плагіни і що вони можуть
settings-plugins-reveal = Показати теку
    .description = Відкрити теку плагінів у файловому менеджері
settings-plugins-guide = Посібник із плагінів
    .description = Відкрити в браузері посібник зі створення плагінів
settings-plugins-empty = Плагінів ще немає. Покладіть теку плагіна в теку плагінів
settings-plugins-standing-missing = Відсутній
    .description = Теки плагіна більше немає в теці плагінів
settings-plugins-standing-failed = Помилка
settings-plugins-standing-changed = Змінено на диску
    .description = Файли плагіна змінилися після його ввімкнення; він чекає вашого схвалення
settings-plugins-standing-stopped = Зупинено після повторних збоїв
    .description = zyv зупинив плагін після кількох збоїв
settings-plugins-standing-needs = Потрібно: { $programs }
    .description = Плагіну потрібні програми, яких не встановлено
settings-plugins-failed-title = Цей плагін не може працювати
settings-plugins-sync-failed = Остання синхронізація не вдалася
settings-plugins-scrobble = Скроблити прослуховування
    .description = Надсилати те, що грає цей плагін, вашим сервісам скроблінгу. Пропонується, бо плагін про це просить
settings-plugins-favourites = Синхронізувати улюблене
    .description = Дзеркалити улюблене до сервісу плагіна
settings-plugins-lookup = Шукати пісні через
    .description = Який плагін відповідає, коли ви шукаєте пісню
settings-plugins-lookup-ask = Питати
    .description = Щоразу питати, який плагін використати
settings-plugins-lyrics = Тексти пісень
    .description = Питати в цього плагіна тексти його треків раніше за постачальників текстів. Пропонується, бо плагін їх надає
settings-plugins-developer = Режим розробника: доки zyv не закриється, зміна в теці цього плагіна схвалюється сама й перезапускає його. Зміна в тому, що оголошує його маніфест, усе одно вимикає його
    .description = Схвалювати кожну зміну в теці цього плагіна автоматично, поки працює zyv
settings-plugins-synced = Синхронізовані колекції
    .description = Колекції плагіна, що тримаються в узгодженні з бібліотекою
settings-plugins-synced-none = Поки нічого не синхронізовано. Увімкніть синхронізацію для колекції в браузері джерел плагіна
settings-plugins-sync-now = Синхронізувати зараз
    .description = Знову запитати в плагіна його колекції
settings-plugins-library = У бібліотеці
    .description = Які з треків плагіна потрапляють до бібліотеки
settings-plugins-library-all = Усі його треки
    .description = Кожен трек, що пропонує плагін, потрапляє до бібліотеки
settings-plugins-library-saved = Додані по одному
    .description = До бібліотеки потрапляють лише треки, які ви додаєте
settings-plugins-show-in-library = Показувати в бібліотеці
    .description = Показувати треки цього плагіна на панелях бібліотеки
settings-plugins-card-title = Увімкнути «{ $name }»?
settings-plugins-card-runs = Він працює як програма на цьому комп’ютері з вашими правами. zyv не ізолює його.
    .description = Що означає запуск плагіна
settings-plugins-card-source = Додає { $label } як джерело: zyv переглядає, шукає, синхронізує й відтворює його через плагін.
    .description = Що плагін додає як джерело
settings-plugins-card-scrobbles = Просить скроблити те, що грає.
    .description = Плагін просить скроблінгу
settings-plugins-card-favourites = Може позначати свої треки улюбленими на своєму сервісі, щойно ви ввімкнете синхронізацію улюбленого.
    .description = Плагін може синхронізувати улюблене
settings-plugins-card-lyrics = Пропонує тексти для своїх треків. zyv питає їх лише після того, як ви їх увімкнете.
    .description = Плагін пропонує тексти пісень
settings-plugins-card-actions = Додає до меню zyv: { $actions }
    .description = Дії, які плагін додає в меню
settings-plugins-card-program-found = Використовує { $program }, знайдено на цьому комп’ютері.
    .description = Програма, яку використовує плагін, знайдена на цьому комп’ютері
settings-plugins-card-program-missing = Використовує { $program }, якої немає в PATH цього комп’ютера.
    .description = Програма, яку використовує плагін, але не встановлена
settings-plugins-card-changed = Змінилося з часу останнього ввімкнення:
    .description = Перелік змін з часу останнього ввімкнення плагіна
settings-plugins-card-unchanged = Маніфест такий самий, як минулого разу. Змінилися інші файли в теці.
    .description = Показується, коли змінилися лише файли, крім маніфесту
settings-plugins-change-capability-added = Нова можливість: { $name }
    .description = Можливість, про яку плагін тепер просить
settings-plugins-change-capability-removed = Прибрана можливість: { $name }
    .description = Можливість, про яку плагін більше не просить
settings-plugins-change-program = Нова програма: { $program }
    .description = Програма, яку плагін тепер використовує
settings-plugins-change-scrobble-on = Тепер просить скроблінгу
settings-plugins-change-scrobble-off = Більше не просить скроблінгу
settings-plugins-change-entry = Запускається інакше
    .description = Плагін тепер запускається в інший спосіб
settings-plugins-change-action-added = Нова дія: { $label }
    .description = Дія в меню, яку плагін тепер додає
settings-plugins-change-action-changed = Змінена дія: { $label }
    .description = Дія в меню, яку плагін змінив
settings-plugins-switch-on = Увімкнути
settings-plugins-remove-title = Видалити «{ $name }»?
settings-plugins-remove-body = Його треки, синхронізовані колекції й налаштування буде видалено. Його тека лишається в теці плагінів, тож видаліть її там, щоб він більше тут не показувався.
settings-plugins-remove-body-missing = Його треки, синхронізовані колекції й налаштування буде видалено. Його теки вже немає в теці плагінів, тож він більше тут не з’явиться.
    .description = Що робить видалення плагіна, теки якого вже немає
settings-providers-acoustid = AcoustID
    .description = Розпізнавати треки за звуковим відбитком
settings-providers-acoustid-key = Ключ AcoustID
    .description = Ваш ключ застосунку AcoustID, потрібний для пошуку за відбитком
settings-providers-acoustid-key-hint = Отримайте безплатний ключ на acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Ключ застосунку
settings-providers-artist = Last.fm
    .description = Отримувати фото й біографії виконавців із Last.fm
settings-providers-deezer = Deezer
    .description = Отримувати обкладинки й фото виконавців із Deezer
settings-providers-itunes = iTunes
    .description = Отримувати обкладинки з iTunes Store
settings-providers-lastfm-art = Last.fm
    .description = Отримувати обкладинки з Last.fm
settings-providers-lrclib = LRCLIB
    .description = Отримувати синхронізовані й прості тексти пісень із LRCLIB
settings-providers-lyrics-intro = Тексти пісень шукаються в мережі лише для треків, які не мають власних
    .description = Для чого потрібні постачальники текстів
settings-providers-musicbrainz = MusicBrainz
    .description = Шукати теги й випуски в MusicBrainz
settings-providers-save-lyrics = Зберігати отримані тексти
    .description = Де зберігаються тексти пісень, отримані з мережі
settings-providers-save-lyrics-data-folder = Тека даних
    .description = Тримати отримані тексти в теці даних zyv
settings-providers-save-lyrics-sidecar = Супровідний файл
    .description = Зберігати отримані тексти як файл .lrc поруч із треком
settings-providers-save-lyrics-tag = Тег
    .description = Записувати отримані тексти в теги треку
settings-providers-section-artist = Виконавець
    .description = Звідки беруться фото й біографії виконавців
settings-providers-section-cover-art = Обкладинки
    .description = Звідки беруться відсутні обкладинки
settings-providers-section-lyrics = Тексти пісень
    .description = Звідки беруться відсутні тексти пісень
settings-providers-section-metadata = Метадані
    .description = Звідки беруться дані для пошуку тегів
settings-shader-backdrop-all-windows = Усі вікна
    .description = Малювати шейдер тла й за дочірніми вікнами
settings-shader-backdrop-enabled = Шейдер тла
    .description = Запускати шейдер WGSL, що реагує на музику, поверх тла з обкладинки, під усіма панелями. Це частина робочого простору, тож він переноситься разом з оформленням
settings-shader-backdrop-fallback-name = Тло
    .description = Використовується як назва шейдера тла, коли її немає
settings-shader-backdrop-run-idle = Працювати без відтворення
    .description = Рухати шейдер тла, навіть коли нічого не грає
settings-shader-compile-error-title = Цей шейдер не скомпілювався
settings-shader-legacy-note = Коли маршрутів немає, пул заповнює комірки у власному порядку: перший сигнал у комірку 0, другий у комірку 1 і так далі. Перший доданий маршрут перебирає на себе все зіставлення.
settings-shader-overlay-enabled = Шейдер поверх
    .description = Запускати шейдер WGSL, що реагує на музику, поверх усього вікна. Пропонуються лише шейдери, з якими програмою під ними ще можна користуватися
settings-shader-scene-covers-window = Цей шейдер — сцена, тож він закриває вікно, а не малює поверх нього. Він прийшов із пакета або старішої конфігурації; список вище пропонує лише шейдери, з якими програмою можна користуватися.
    .description = Показується, коли вибраний шейдер поверх є сценою
settings-shader-screen-all-windows = Усі вікна
    .description = Малювати шейдер поверх і над дочірніми вікнами
settings-shader-screen-fallback-name = Екран
    .description = Використовується як назва шейдера поверх, коли її немає
settings-shader-screen-run-idle = Працювати без відтворення
    .description = Рухати шейдер поверх, навіть коли нічого не грає
settings-shader-section-backdrop = Шейдер тла
    .description = Шейдер, що малюється за панелями
settings-shader-section-overlay = Шейдер поверх
    .description = Шейдер, що малюється поверх усього вікна
settings-shader-signals-block = Сигнали
    .description = Який спільний сигнал читає кожна з шістнадцяти комірок шейдера
settings-shader-slots-block = Комірки
    .description = Кожна комірка такою, якою її отримує шейдер; комірки без маршруту — регулятори, задані вручну
settings-sources-section-stations = Станції
    .description = Радіостанції, збережені в бібліотеці
settings-sources-stations-find = Знайти станції
    .description = Відкрити каталог радіостанцій для пошуку
settings-sources-stations-import = Імпорт...
    .description = Додати станції з файлу M3U, PLS чи XSPF
settings-sources-stations-intro = Збережені вами інтернет-радіостанції. Знайдіть більше в каталозі станцій або імпортуйте файл плейлиста
    .description = Що містить список станцій
settings-sources-stations-name-placeholder = Назва (необов’язково)
settings-sources-stations-none = Станцій ще немає
settings-sources-stations-url-placeholder = URL потоку
settings-storage-artist-images = Зображення виконавців
    .description = Завантажені фото виконавців
settings-storage-catalog = Каталог
    .description = База даних бібліотеки з треками, альбомами й виконавцями
settings-storage-cover-thumbnails = Мініатюри обкладинок
    .description = Зменшені обкладинки для швидкого малювання
settings-storage-listening-history = Історія прослуховувань
    .description = Запис кожного прослуховування
settings-storage-logs = Журнали
    .description = Файли діагностичних журналів
settings-storage-looks-layouts = Оформлення й макети
    .description = Збережені робочі простори, макети, палітри й пресети
settings-storage-lyrics = Тексти пісень
    .description = Тексти пісень, отримані з мережі й збережені в теці даних
settings-storage-measured-tempos = Виміряні темпи
    .description = Темпи, виміряні проходом темпу
settings-storage-model-fallback-this = Ця модель
    .description = Використовується замість назви моделі, коли її немає
settings-storage-model-known = { $name }, значень на трек: { $values }. Очищення звільнить місце, а щоб повернути описи, доведеться знову пройти всю бібліотеку
settings-storage-model-left-over = Значень на трек: { $values }. У цій збірці цю модель ніщо не записує: це залишки перейменованої чи вилученої моделі, і їх очищення не позбавить бібліотеку нічого потрібного
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = Скільки музики індексує бібліотека
settings-storage-model-weights = Ваги моделей
    .description = Завантажені файли моделей
settings-storage-models-empty = Моделі
settings-storage-music-files = Музичні файли
    .description = Музичні файли, які індексує бібліотека
settings-storage-none = Немає
settings-storage-playlists-history = Плейлисти й історія
    .description = Плейлисти й історія прослуховувань
settings-storage-reclaimable = Місце, яке можна звільнити
    .description = Місце, яке база даних бібліотеки може повернути після стиснення
settings-storage-section-acoustic = Акустичні описи
    .description = Збережені акустичні описи за моделями
settings-storage-section-app-data = Дані програми
    .description = Налаштування, оформлення й плейлисти
settings-storage-section-caches = Кеші
    .description = Завантаження, які zyv може отримати знову
settings-storage-section-diagnostics = Діагностика
    .description = Журнали, які zyv пише під час роботи
settings-storage-section-library = Бібліотека
    .description = Музика й база даних бібліотеки
settings-storage-section-tempo = Темп
    .description = Темпи, виміряні проходом темпу
settings-storage-vectors = Вектори
    .description = Акустичні описи, збережені в базі даних бібліотеки
settings-storage-waveforms = Хвильові форми
    .description = Огляди хвильової форми, намальовані для смуги перемотування
settings-workspace-card-author = Автор
    .description = Хто створив цей робочий простір
settings-workspace-card-author-placeholder = Хто його створив
settings-workspace-card-created = Створено { $date }
    .description = Коли створено робочий простір
settings-workspace-card-created-updated = Створено { $created }, оновлено { $updated }
    .description = Коли робочий простір створено й востаннє оновлено
settings-workspace-card-description = Опис
settings-workspace-card-description-placeholder = Чого прагне це оформлення
settings-workspace-card-empty = Цей робочий простір не має картки
settings-workspace-card-hint = Картка зберігається у файлі, тож її бачить кожен, з ким ви поділитеся цим оформленням
settings-workspace-card-license = Ліцензія
    .description = Ліцензія, за якою поширюється робочий простір
settings-workspace-card-license-placeholder = Умови, на яких ви ним ділитеся
settings-workspace-card-save = Зберегти картку
    .description = Зберегти відомості картки разом із робочим простором
settings-workspace-card-updated = Оновлено { $date }
    .description = Коли робочий простір востаннє оновлено
settings-workspace-card-version = Версія
    .description = Версія робочого простору
settings-workspace-card-version-placeholder = Ваша власна версія, як вам зручно рахувати
settings-workspace-card-website = Вебсайт
    .description = Де дізнатися більше про робочий простір
settings-workspace-card-website-placeholder = Де він живе
settings-workspace-composition-closed = Вікно робочого простору закрито
    .description = Показується, коли немає вікна робочого простору, макет якого можна показати
settings-workspace-composition-hint = Панелі вікна так, як їх розкладено за поділами й групами вкладок; стрілки переставляють рядок серед сусідніх, замок закріплює панель на місці, а шестерня відкриває її налаштування
settings-workspace-empty = Робочих просторів ще немає
settings-workspace-global-presets-empty = Загальних пресетів ще немає
settings-workspace-global-presets-hint = Пресети панелей, збережені як загальні. Їх перелічує кожен робочий простір, а їхні шейдери переносяться разом із ними
settings-workspace-hint = Робочий простір — це цілісне оформлення: макети, палітра, вигляд. Застосування одного замінює всі три
settings-workspace-layout-name-placeholder = Назва макета
settings-workspace-layouts-empty = Макетів ще немає
settings-workspace-layouts-hint = Основний і міні — це два макети, між якими перемикає кнопка міні-плеєра в рядку меню
settings-workspace-name-placeholder = Назва робочого простору
settings-workspace-panel-preset-unknown-kind = Невідома панель
settings-workspace-panel-presets-empty = Пресетів панелей ще немає
settings-workspace-panel-presets-hint-after = у меню будь-якої панелі. Вони належать лише цьому робочому простору; в іншому робочому просторі їх не буде.
settings-workspace-panel-presets-hint-before = Кожен — одна налаштована панель, збережена з меню самої панелі й додавана назад через
settings-workspace-role-mini = Міні
    .description = Макет, який використовує міні-плеєр
settings-workspace-role-primary = Основний
    .description = Макет головного вікна
settings-workspace-section-composition = Будова
    .description = З чого складається макет відкритого вікна
settings-workspace-section-global-presets = Загальні пресети
    .description = Пресети панелей, які перелічує кожен робочий простір
settings-workspace-section-layouts = Макети
    .description = Макети, збережені в цьому робочому просторі
settings-workspace-section-panel-presets = Пресети панелей
    .description = Пресети панелей, збережені в цьому робочому просторі
settings-workspace-section-workspaces = Робочі простори
    .description = Робочі простори, між якими можна перемикатися
settings-workspace-tree-empty-slot = Порожня комірка
    .description = Місце в макеті, де ще немає панелі
settings-workspace-tree-split-column = Поділ, одна над одною
    .description = Панелі одна над одною
settings-workspace-tree-split-row = Поділ, поруч
    .description = Панелі поруч
settings-workspace-tree-tabs = Вкладки
    .description = Панелі, що ділять одне місце як вкладки
settings-development-experimental-panels = Експериментальні панелі
    .description = Показувати панелі, що ще в розробці, у меню «Панелі» і в запускачі
settings-development-section-features = Функції
    .description = Перемикачі функцій, що ще в розробці
settings-acoustic-analysis-heading = Акустичний аналіз
settings-analyze-nothing-scanned = Ще нічого не проскановано
    .description = Показується, коли в бібліотеці немає треків для аналізу
settings-common-active = Активна
    .description = Та, що використовується зараз
settings-common-add = Додати
    .description = Додати новий запис
settings-common-analyze-missing = Проаналізувати відсутні ({ $total })
    .description = Описати треки, які ще не мають акустичного опису
settings-common-built-in = Вбудований
    .description = Використовувати екстрактор, що постачається з zyv
settings-common-cancel = Скасувати
    .description = Закрити без збереження змін
settings-common-clear = Очистити
    .description = Видалити те, що тут зберігається
settings-common-copy = Копіювати
    .description = Копіювати до буфера обміну
settings-common-database = База даних
    .description = Тримати лише в базі даних бібліотеки
settings-common-delete = Видалити
    .description = Видалити завантажені файли
settings-common-done = Готово
    .description = Зберегти зміни й закрити
settings-common-download = Завантажити
    .description = Завантажити зараз
settings-common-program-folders = Теки програм
    .description = Додаткові теки для пошуку допоміжних програм, як-от ffmpeg, розділені двокрапками
settings-common-remove = Прибрати
    .description = Прибрати цей запис
settings-common-rescan = Пересканувати
    .description = Знову пошукати, що змінилося
settings-common-reveal = Показати
    .description = Показати у файловому менеджері
settings-common-stop = Зупинити
    .description = Зупинити поточний прохід; зроблене досі зберігається
settings-common-stopping = Зупинка...
    .description = Показується, поки поточний прохід завершується
settings-common-tags = Теги
    .description = Записувати у власні теги файлів
settings-common-tracks-count =
    { $count ->
        [one] { $count } трек
        [few] { $count } треки
        [many] { $count } треків
       *[other] { $count } трека
    }
settings-common-use = Використати
    .description = Зробити цю використовуваною
settings-confirm-apply-body = Це замінить ваші макети, палітру й вигляд на ті, що в робочому просторі.
settings-confirm-apply-imported-body = Його збережено серед ваших робочих просторів. Застосування зараз замінить ваші макети, палітру й вигляд на ті, що в робочому просторі.
settings-confirm-clear = Очистити
settings-confirm-clear-embeddings-body = Описи, створені цією моделлю, буде видалено з бібліотеки. Перемішування схожих треків потребує їх, доки прохід не запуститься знову
settings-confirm-clear-embeddings-title = Очистити те, що описала «{ $model }»?
settings-confirm-clear-measured-bpm-body = Темпи, виміряні проходом темпу, буде видалено. Темпи, прочитані з тегів файлів, лишаються
settings-confirm-clear-measured-bpm-title = Очистити виміряні темпи?
settings-confirm-overwrite-workspace-body = Це замінить збережений робочий простір поточним станом.
settings-confirm-overwrite-workspace-title = Перезаписати робочий простір «{ $name }»?
settings-confirm-remove-subsonic-body = Його треки зникнуть з бібліотеки, а вхід буде забуто. Сам сервер не зачіпається
settings-confirm-remove-subsonic-title = Видалити «{ $name }»?
settings-sidebar-data-folder = Тека даних
    .description = Відкрити теку з бібліотекою й кешами zyv
settings-sidebar-settings-file = Файл налаштувань
    .description = Відкрити файл налаштувань у файловому менеджері
settings-audio-output-headline = { $mode }{ $note } на { $device }, { $rate } Гц, { $channels } кан., { $format }
    .description = Що зараз робить вивід
settings-audio-output-experimental = Експериментально
    .description = Позначає параметри виводу, які можуть працювати не з кожним пристроєм
settings-mlmodels-description = { $summary }. Значень на трек: { $dim }. { $licence }
settings-mlmodels-on-disk = , { $size } на диску
    .description = Скільки місця на диску займає модель
settings-mlmodels-to-download = , { $size } для завантаження
    .description = Скільки важить завантаження моделі

## shader- (шейдери)

shader-source = Джерело
shader-pick-none = Немає
shader-reload = Перезавантажити
shader-edit-as-file = Редагувати як файл
shader-make-private-copy = Зробити власну копію
shader-save-replace = Замінити
shader-save-to-workspace = Зберегти в робочий простір
shader-save-replaces = Це замінить шейдер робочого простору { $name }
shader-save-adds = Це додасть { $name } до шейдерів робочого простору
shader-group-examples = Приклади
shader-group-this-workspace = Цей робочий простір
shader-group-scenes = Сцени
shader-group-workspace-scenes = Сцени робочого простору
shader-group-overlays = Накладання
shader-group-workspace-overlays = Накладання робочого простору
shader-pick-missing = { $name } (відсутній)
shader-pick-custom = Власний
shader-blurb-plasma = Плинний колір лише з уніформ, тож коштує як простий прямокутник.
shader-blurb-trails = Розмазує власний попередній кадр, тож працює в екранному проході.
shader-blurb-sheen = Віньєтка й плинний відблиск — прозоре накладання для панелі, що вже малює.
shader-blurb-shadow = Тінь, яку кидають текст і елементи керування самої панелі, прочитана з захоплення маски.
shader-blurb-cover = Обкладинка треку, що грає, з полями на тлі її власного кольору.
shader-blurb-badge = Обкладинка маленькою карткою в кутку, з коміркою, щоб її пересувати.
shader-blurb-lamp = Світло, що йде за курсором і реагує на клацання, прозоре накладання.
shader-blurb-cube = Каркасний куб, що перекидається в несправжньому 3D, намальований як додане світло.
shader-blurb-bloom = Плинні кулі з ореолом через другий прохід у половинному розмірі — ланцюжок у мініатюрі.
shader-blurb-tube = Відтворює панель під собою крізь вигнутий екран ЕПТ, разом із рядками розгортки.
shader-note-empty = Виберіть приклад для початку або вкажіть zyv файл .wgsl зі стадією фрагментів, що визначає fs_user(uv)
shader-note-missing = { $name } уже немає серед шейдерів цього робочого простору, тож нічого не малюється. Виберіть тут щось інше, і ця панель отримає власне джерело.
shader-note-shared = Спільний у цьому робочому просторі. Редагування оновлює кожну поверхню, що його використовує.
shader-note-file = { $path }. Ваші збереження перезавантажуються, поки шейдер малює, а джерело зберігається в макетах і пакетах, тож працює й на машині, де файлу ніколи не було.
shader-note-custom = Це джерело зберігається в його макеті чи пакеті без файлу за ним. «Редагувати як файл» записує його назовні й підхоплює ваші збереження.
shader-panel-compile-error = Цей шейдер не скомпілювався:
shader-panel-compile-title = Цей шейдер не скомпілювався
shader-panel-enable = Увімкнути
shader-panel-inspect = Переглянути
shader-panel-note-empty-body = Виберіть приклад або файл .wgsl для початку.
shader-panel-note-empty-title = Шейдер не завантажено.
shader-panel-note-missing-body = Виберіть інший шейдер або дайте цій панелі власне джерело.
shader-panel-note-missing-title = { $name } немає серед шейдерів цього робочого простору.
shader-panel-note-off-body = Перегляньте його джерело, а тоді ввімкніть, щоб дозволити йому працювати.
shader-panel-note-off-title = Цей шейдер вимкнено.
shader-panel-note-pending-body = Він прийшов із макета, пакета чи файлу, не схваленого на цій машині. Перегляньте його джерело, перш ніж увімкнути.
shader-panel-note-pending-title = Цей шейдер ще не переглянуто.
shader-pending-origin-file = З { $path }
shader-pending-origin-inline = Зберігається в макеті
shader-pending-more-lines =
    { $count ->
        [one] …і ще { $count } рядок
        [few] …і ще { $count } рядки
        [many] …і ще { $count } рядків
       *[other] …і ще { $count } рядка
    }
    .description = Показується, коли джерело довше за показані рядки
shader-eject-name-taken =
    { $count ->
        [one] { $name } уже має { $count } пронумеровану копію серед шейдерів цього робочого простору
        [few] { $name } уже має { $count } пронумеровані копії серед шейдерів цього робочого простору
        [many] { $name } уже має { $count } пронумерованих копій серед шейдерів цього робочого простору
       *[other] { $name } уже має { $count } пронумерованої копії серед шейдерів цього робочого простору
    }
shader-eject-not-in-pool = { $name } немає серед шейдерів цього робочого простору
shader-eject-failed = винесення: { $error }
shader-panel-pick = Вибрати шейдер
shader-panel-run-shader = Запускати шейдер
    .description = Вимкнення зберігає джерело, закладку й прив’язки, але нічого не малює
shader-panel-section-routes = Маршрути
shader-edit-here = Редагувати
shader-editor-window-title = zyv - Редактор шейдерів
shader-editor-target-screen = Шейдер поверх
shader-editor-target-backdrop = Шейдер тла
shader-editor-origin-pool = Шейдер робочого простору: застосування доходить до кожної поверхні, що його використовує
shader-editor-origin-pool-file = Шейдер робочого простору з робочою копією в { $path }
shader-editor-origin-file = Редагування { $path }
shader-editor-origin-inline = Зберігається в макеті без файлу за ним
shader-editor-apply = Застосувати
shader-editor-revert = Повернути
shader-editor-close = Закрити
shader-editor-hint-press = Натисніть
shader-editor-hint-apply = для застосування
shader-editor-status-unchecked = Ще не перевірено
shader-editor-status-ok = Компілюється
shader-editor-status-error = Не компілюється
shader-editor-section-uniforms = Уніформи
shader-editor-section-textures = Текстури
shader-editor-section-slots = Комірки
shader-editor-section-signals = Сигнали
shader-editor-slot-unnamed = Комірка { $n }
shader-editor-signals-empty = Сигналів ще немає
shader-editor-uniform-time = Секунди роботи шейдера; стоять, поки стоїть аудіопотік
shader-editor-uniform-delta = Секунди від попереднього кадру
shader-editor-uniform-resolution = Поверхня в пікселях пристрою
shader-editor-uniform-mouse = xy — курсор у пікселях пристрою, z і w — кнопки
shader-editor-uniform-meta-0 = x — гучність, y — позиція в треку, z — відтворення, w — тривалість треку в секундах
shader-editor-uniform-meta-1 = x — яскравість сторінки, y — світла тема, z — присутність курсора, w — форма вмісту
shader-editor-texture-screen = Що під поверхнею в цьому кадрі
shader-editor-texture-prev = Власний попередній кадр цієї поверхні, для слідів
shader-confirm-hint-after = вмикає й вимикає шейдер будь-звідки.
shader-confirm-hint-before = Шейдер може зробити вікна незручними. Поверніть зміни або закрийте це вікно, щоб усе стало як було.
shader-confirm-keep = Залишити
shader-confirm-question = Залишити цей екранний шейдер?
shader-confirm-revert = Повернути
shader-confirm-window-title = zyv - Шейдер поверх
shader-from-file = З файлу...

## side- (бік)

side-left = Ліворуч
side-right = Праворуч

## signal- (сигнали)

signal-source = Джерело
    .description = За чим стежить сигнал: Смуга — за одним діапазоном частот, Рівень — за всім міксом, Атака пульсує на кожному ударі в діапазоні, Імпульс спрацьовує, коли діапазон досягає порогу, Накопичення підсумовує інший сигнал з часом
signal-kind-band = Смуга
signal-kind-level = Рівень
signal-kind-onset = Атака
signal-kind-trigger = Імпульс
signal-kind-total = Накопичення
signal-response = Відгук
    .description = Як швидко сигнал іде за музикою
signal-response-pulse = Скільки звучить кожен імпульс, перш ніж згаснути
signal-response-drift = 0 — миттєво за музикою, 100 — повільно пливе слідом
signal-threshold = Поріг
    .description = Рівень, який має перейти сигнал
signal-threshold-trigger = Рівень, якого має досягти діапазон, щоб спрацював імпульс; знову він спрацює лише після того, як рівень опуститься нижче позначки на індикаторі вище
signal-threshold-gate = Нижче цього сигнал вважається нулем, а вище вихід знову зростає від нуля, тож тихі частини не рухають регулятор. Позначка на індикаторі вище показує, де поріг
signal-low-bound = Нижня межа
    .description = Низ частотного діапазону, за яким стежить сигнал
signal-high-bound = Верхня межа
signal-adds-up = Накопичує
    .description = Який сигнал це накопичує; зростає, поки той високий, і стоїть, поки той тихий
signal-aggregate-nothing = Немає за чим стежити
signal-aggregate-pick = Виберіть сигнал
signal-aggregate-alone = У пулі немає іншого сигналу для накопичення, тож тут лишається нуль. Додайте сигнал, і він з’явиться в списку.
signal-aggregate-unpicked = Нічого не вибрано, тож це накопичення лишається на нулі. Виберіть сигнал вище.
signal-rate = Швидкість
    .description = Обертів на секунду за повного входу; після 1 перекидається на 0 і зростає далі, що шейдер читає як фазу
signal-reset-on-track = Скидати на новому треку
    .description = Повертатися до нуля, коли починається нова пісня, щоб фаза не починалася з накопиченого попередньою
signal-flush = Скинути
    .description = Повернути до нуля зараз. Спадає протягом миті, а не стрибком, тож ніщо, що стежить за ним, не смикається
signal-routes-in-panel =
    { $count ->
        [one] { $count } маршрут у цій панелі
        [few] { $count } маршрути в цій панелі
        [many] { $count } маршрутів у цій панелі
       *[other] { $count } маршруту в цій панелі
    }
signal-name-placeholder = Назва сигналу
signal-add = Додати сигнал

## signals- (вікно сигналів)

signals-about-toggle = Про сигнали
signals-blurb-marked = У панелей, позначених так у меню, можна прив’язати більшість параметрів: клацніть правою кнопкою по параметру в налаштуваннях панелі й виберіть сигнал або додайте новий звідти.
signals-blurb-shared = Налаштоване тут — спільне: зміна діє на кожен параметр, прив’язаний до цього сигналу, у кожній панелі й вікні.
signals-blurb-total = Накопичення — четвертий вид: воно підсумовує інший сигнал із часом і перекидається на 1, тож зростає, поки музика гучна, і стоїть, поки тиха. Використовуйте його, коли шейдеру потрібна фаза, що рухається з піснею, а не з годинником.
signals-blurb-what = Сигнал перетворює те, що грає, на одне число від 0 до 1: енергію в смузі частот, рівень усього міксу або імпульс на кожному ударі в смузі. «Відгук» задає, як швидко він стежить, «Поріг» глушить його нижче вибраного рівня.
signals-no-library = Жодне вікно бібліотеки не відкрите, тож тут немає звуку. Зміни однаково зберігаються.
signals-window-title = zyv - Сигнали
signals-empty = Сигналів ще немає. Додайте один або клацніть правою кнопкою по будь-якому регулятору, що прив’язується.

## slide- (слайди)

slide-add = Додати слайд
slide-next = Наступний слайд
slide-previous = Попередній слайд
slide-title = Слайд

## smart- (розумні плейлисти)

smart-playlist-descending = За спаданням
smart-playlist-edit-title = Редагувати розумний плейлист
smart-playlist-limit-label = Обмеження
smart-playlist-limit-placeholder = Без обмеження
smart-playlist-match-count =
    { $count ->
        [one] Відповідає { $count } трек
        [few] Відповідають { $count } треки
        [many] Відповідають { $count } треків
       *[other] Відповідає { $count } трека
    }
smart-playlist-matched-tracks = Відповідні треки
smart-playlist-new-title = Новий розумний плейлист
smart-playlist-no-matches = Жоден трек не відповідає
smart-playlist-query-label = Запит
smart-playlist-sort-default = Типовий порядок
smart-playlist-sort-added = Додано
smart-playlist-sort-label = Сортування
smart-playlist-unknown-field = «{ $field }:» — не поле, тож умова зіставляється як звичайний текст
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Назва плейлиста
smart-playlist-name-to-save = Назвіть плейлист, щоб зберегти його

## source- (зовнішні джерела)

source-track = Трек
    .description = Стежити за тим, що грає, або за вибраним у бібліотеці
source-follow-playing = За тим, що грає
source-follow-selection = За вибраним
source-playing = Грає
source-selected = Вибране
source-browser-title = Зовнішні джерела
source-browser-search = Пошук
source-browser-home = Головна
source-browser-show-home = Показувати головну сторінку
    .description = Виводить головну сторінку джерела під його колекціями й іншими місцями, тож вона відкривається без клацання. Якщо вимкнено, це ще одне місце в списку.
source-browser-results = Результати для «{ $query }»
source-browser-empty = Тут нічого немає
source-browser-pick = Виберіть джерело
source-browser-no-sources = Жодне джерело-плагін не запущене.
source-browser-failed = { $source } не зміг відповісти
source-browser-plugins-off = Плагіни вимкнено
source-browser-switched-off = { $source } вимкнено
source-browser-changed = { $source } змінився на диску. Увімкніть його знову, щоб схвалити зміну
source-browser-missing = { $source } зник із теки плагінів
source-browser-cant-load = { $source } не завантажується. Причину вказано на сторінці «Плагіни»
source-browser-stopped = { $source } зупинився після повторних збоїв. Вимкніть і ввімкніть його знову
source-browser-open-plugins = Відкрити плагіни
source-browser-open-link = Відкрити посилання
source-browser-jump-to-playing = До того, що грає
source-browser-go-to = Перейти до
source-browser-go-to-album = Альбому
source-browser-go-to-artist = Виконавця
source-browser-similar-failed = Не вдалося відтворити нічого схожого на «{ $title }»
source-browser-now-playing = Зараз грає
    .description = Трек, що грає зараз
source-browser-up-next = Далі
    .description = Треки, що грають наступними
source-browser-sorted-first =
    { $count ->
        [one] Відсортовано перший { $count } рядок
        [few] Відсортовано перші { $count } рядки
        [many] Відсортовано перші { $count } рядків
       *[other] Відсортовано перші { $count } рядка
    }
source-browser-node-empty = Тут немає треків
source-browser-pick-failed = Не вдалося підготувати ці треки до відтворення
source-browser-add-to-library = Додати до бібліотеки
source-browser-remove-from-library = Прибрати з бібліотеки
    .description = Вилучити вибрані треки з бібліотеки
source-browser-save-failed = Не вдалося додати ці треки до бібліотеки
source-browser-unsave-failed = Не вдалося вилучити ці треки з бібліотеки
source-browser-sync-failed = Не вдалося синхронізувати «{ $title }»
source-browser-sync = Тримати в бібліотеці. Його треки потрапляють до вашої бібліотеки й оновлюються разом із ним
source-browser-synced = Тримається в бібліотеці. Клацніть, щоб припинити
source-browser-library = Бібліотека
source-browser-library-kept = Збережені колекції
    .description = Колекції, збережені в бібліотеці цілком
source-browser-library-added = Додані по одному
    .description = Треки, додані до бібліотеки по одному
source-browser-library-empty = З { $source } у бібліотеці ще нічого немає. Збережіть колекцію або додайте треки, щоб побачити їх тут
source-browser-track-save = Додати до бібліотеки
    .description = Додати цей трек до бібліотеки
source-browser-track-saved = У бібліотеці. Клацніть, щоб вилучити
source-browser-track-kept = У бібліотеці як частина збереженої колекції
source-browser-members =
    { $count ->
        [one] { $count } трек
        [few] { $count } треки
        [many] { $count } треків
       *[other] { $count } трека
    }
source-browser-play = Відтворити
    .description = Відтворити вибраний трек
source-browser-play-count =
    { $count ->
        [one] Відтворити { $count } трек
        [few] Відтворити { $count } треки
        [many] Відтворити { $count } треків
       *[other] Відтворити { $count } трека
    }

## span- (проміжки часу)

span-seconds =
    { $count ->
        [one] { $count } секунда
        [few] { $count } секунди
        [many] { $count } секунд
       *[other] { $count } секунди
    }
span-minutes =
    { $count ->
        [one] { $count } хвилина
        [few] { $count } хвилини
        [many] { $count } хвилин
       *[other] { $count } хвилини
    }
span-hours =
    { $count ->
        [one] { $count } година
        [few] { $count } години
        [many] { $count } годин
       *[other] { $count } години
    }
span-days =
    { $count ->
        [one] { $count } день
        [few] { $count } дні
        [many] { $count } днів
       *[other] { $count } дня
    }
span-weeks =
    { $count ->
        [one] { $count } тиждень
        [few] { $count } тижні
        [many] { $count } тижнів
       *[other] { $count } тижня
    }
span-years =
    { $count ->
        [one] { $count } рік
        [few] { $count } роки
        [many] { $count } років
       *[other] { $count } року
    }
span-pair = { $first }, { $second }

## spectrogram- (спектрограма)

spectrogram-ceiling = Стеля
    .description = Рівень, якому дістається найгучніший колір карти
spectrogram-colormap = Колірна карта
    .description = Кольори картинки від тихого до гучного
spectrogram-colormap-cover = Обкладинка
spectrogram-colormap-grayscale = Відтінки сірого
spectrogram-colormap-ice = Лід
spectrogram-colormap-magma = Магма
spectrogram-colormap-theme = Тема
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Напрямок
    .description = Край, з якого входять нові стовпці
spectrogram-fft-size = Розмір FFT
    .description = Розмір аналізу; більший дає точніші частоти
spectrogram-floor = Підлога
    .description = Рівень, якому дістається найтихіший колір карти
spectrogram-grid = Сітка
    .description = Малювати лінії сітки на підписаних частотах
spectrogram-high-bound = Верхня межа
    .description = Найвища частота на картинці
spectrogram-history = Історія
    .description = Скільки стовпців зберігається, перш ніж найстаріший піде
spectrogram-hold-on-pause = Утримувати на паузі
    .description = Зупиняти картинку на паузі
spectrogram-labels = Підписи
    .description = Показувати значення частот уздовж осі, де є місце
spectrogram-log-scale = Логарифмічна шкала
    .description = Давати кожній октаві рівне місце замість рівного кроку в Гц
spectrogram-low-bound = Нижня межа
    .description = Найнижча частота на картинці
spectrogram-section-picture = Зображення
spectrogram-speed = Швидкість
    .description = Стовпців за секунду під час прокручування картинки
spectrogram-preset-lab = Лабораторія
spectrogram-preset-waterfall = Водоспад
spectrogram-preset-ambient = Ембієнт
spectrogram-preset-low-end = Низи

## spectrum- (спектр)

spectrum-axis-labels = Підписи осей
    .description = Розмічати діапазон по панелі: октави (C1, C2, ...) або частоти (100, 1k, 10k)
spectrum-bar-gap = Проміжок стовпців
    .description = Проміжок між стовпчиками; ширші проміжки лишають менше стовпчиків
spectrum-bar-width = Ширина стовпців
    .description = Товщина кожного стовпчика; тонші вміщують більше смуг
spectrum-block-gap = Проміжок блоків
    .description = Шов між комірками стосу
spectrum-block-height = Висота блоків
    .description = Висота кожної комірки в стосі
spectrum-cap-gravity = Падіння піків
    .description = Наскільки різко падають позначки піків, коли смуга стихає
spectrum-fft-size = Розмір FFT
    .description = Вікно аналізу: коротке швидко реагує, довге точніше розрізняє
spectrum-gradient-base-color = Основний колір
    .description = Тихий кінець власного переходу
spectrum-gradient-cover = Обкладинка
spectrum-gradient-curve = Крива
    .description = Наскільки гучним має стати рівень, щоб узяти колір верхівки. 1 змішує рівномірно, більше — береже його для піків
spectrum-gradient-mode = Градієнт
    .description = Фарбувати смуги за гучністю: перехід теми, кольори обкладинки при оформленні за піснею або власна пара
spectrum-gradient-theme = Тема
spectrum-gradient-tip-color = Колір верхівки
    .description = Гучний кінець власного переходу
spectrum-high-bound-description = Найвища частота, яку аналізують стовпці
spectrum-high-fft-size = Розмір FFT для високих
    .description = Вікно аналізу для смуг вище поділу
spectrum-hold-on-pause = Утримувати на паузі
    .description = Завмирати на паузі, а не опускати стовпчики до тиші
spectrum-labels-frequency = Частота
spectrum-labels-pitch = Висота тону
spectrum-low-bound-description = Найнижча частота, яку аналізують стовпці
spectrum-orientation = Орієнтація
    .description = Край, від якого ростуть смуги
spectrum-outline-bars = Контурні стовпці
    .description = Малювати кожен стовпчик порожнім контуром, а не залитим переходом
spectrum-outline-width = Товщина контуру
    .description = Товщина обведення порожніх стовпчиків
spectrum-peak-caps = Позначки піків
    .description = Тримати позначку на недавньому піку кожної смуги
spectrum-section-bands = Смуги
spectrum-split-at = Ділити на
    .description = Де зустрічаються зони; прив'язано до найближчого стовпчика
spectrum-split-zones = Ділити на зони
    .description = Аналізувати нижче й вище частоти поділу вікнами різного розміру
spectrum-style = Стиль
    .description = Класичні стовпчики, блоки як у світлодіодів або суцільна лінія
spectrum-style-bars = Стовпці
spectrum-style-blocks = Блоки
spectrum-style-line = Лінія
spectrum-symmetry = Симетрія
    .description = Скласти спектр відносно центру: прямо — низи по краях, назад — низи зустрічаються посередині
spectrum-symmetry-forward = Пряма
spectrum-symmetry-reverse = Зворотна
spectrum-preset-retro = Ретро
spectrum-preset-smooth = Плавний
spectrum-preset-ambient = Ембієнт
spectrum-preset-analyzer = Аналізатор

## stations- (радіостанції)

stations-title = Станції
stations-play = Відтворити
    .description = Відтворити вибрану станцію
stations-play-count =
    { $count ->
        [one] Відтворити { $count } станцію
        [few] Відтворити { $count } станції
        [many] Відтворити { $count } станцій
       *[other] Відтворити { $count } станції
    }
stations-remove = Видалити
stations-remove-count =
    { $count ->
        [one] Видалити { $count } станцію
        [few] Видалити { $count } станції
        [many] Видалити { $count } станцій
       *[other] Видалити { $count } станції
    }
stations-find = Знайти станції...
    .description = Відкрити каталог радіостанцій для пошуку
stations-manage = Керувати станціями...
stations-import = Імпортувати станції...
stations-import-empty = У цьому файлі немає URL потоків
stations-not-a-stream = Ця адреса не відтворюється як потік
stations-checking = Перевірка потоку...
stations-is-hls = Ця адреса — потік HLS, який станції не підтримують
stations-is-a-playlist = Ця адреса — плейлист; натомість імпортуйте його зі списку станцій
stations-not-audio = Ця URL-адреса відповідає типом { $kind }, а не аудіо
stations-added-unchecked = Додано без перевірки: потік не відповів ({ $reason })
stations-empty-title = Станцій ще немає
stations-empty = Знайдіть станцію в каталозі або ведіть власний список у налаштуваннях.
stations-on-air = В ефірі
stations-unreachable = Не вдалося під'єднатися: { $reason }
stations-clocks = Час на цій пісні й на цій станції
stations-homepage = Відкрити сайт

## stats- (статистика)

stats-bars-daily = Стовпці за днями, клацніть, щоб відкрити
stats-bars-days = Стовпці по { $days } дн., клацніть, щоб відкрити
stats-bars-hourly = Стовпці за годинами, найдетальніший вигляд
stats-bars-hours = Стовпці по { $hours } год, клацніть, щоб відкрити день
stats-bars-weekly = Стовпці за тижнями, клацніть, щоб відкрити
stats-bucket-listens =
    { $count ->
        [one] { $count } прослуховування, { $ago } ({ $date })
        [few] { $count } прослуховування, { $ago } ({ $date })
        [many] { $count } прослуховувань, { $ago } ({ $date })
       *[other] { $count } прослуховування, { $ago } ({ $date })
    }
stats-chart-end-day = Північ
stats-chart-start-all = Перше прослуховування
stats-chart-start-month = 30 днів тому
stats-chart-start-week = 7 днів тому
stats-chart-start-year = Рік тому
stats-click-opens = Клацання відкриває статистику
stats-click-section = Клацання
stats-count-menu = Рахувати
    .description = За яке останнє вікно число рахує прослуховування; список при наведенні завжди показує всі
stats-empty-all = Прослуховувань ще немає
stats-empty-range = У цьому діапазоні немає прослуховувань
stats-empty-repeats = У цьому діапазоні жодна пісня не звучала більше одного разу
stats-library-held = Треків: { $tracks }, у пам’яті { $size }
stats-now = Зараз
stats-open = Відкрити статистику
stats-open-on-click = Відкривати статистику клацанням
    .description = Клацання по віджету відкриває вікно статистики — повний запис прослуховувань
stats-play-these-tracks = Відтворити ці треки
stats-play-this-track = Відтворити цей трек
stats-plays-count =
    { $count ->
        [one] { $count } прослуховування
        [few] { $count } прослуховування
        [many] { $count } прослуховувань
       *[other] { $count } прослуховування
    }
stats-range-all = За весь час
stats-range-all-short = Усе
stats-range-day-short = День
stats-range-label = Діапазон
stats-range-month = Цей місяць
stats-range-month-short = Місяць
stats-range-span = { $from } – { $to }
stats-range-today = Сьогодні
stats-range-week = Цей тиждень
stats-range-week-short = Тиждень
stats-range-year = Цей рік
stats-range-year-short = Рік
stats-readout-section = Показ
stats-section-listens = Прослуховування
stats-section-listens-over-time = Прослуховування з часом
stats-section-recent-listens = Нещодавні прослуховування
stats-section-top-albums = Популярні альбоми
stats-section-top-artists = Популярні виконавці
stats-section-top-genres = Популярні жанри
stats-section-top-tracks = Популярні треки
stats-show-change = Показувати зміну
    .description = Додати плашку з тим, як це вікно порівнюється з попереднім, угору чи вниз; «За весь час» не має з чим порівнювати
stats-show-number = Показувати число
    .description = Писати кількість біля значка; якщо вимкнено, лишається сам значок, а числа видно при наведенні
stats-title = Віджет статистики
stats-tooltip-listens = Прослуховування
stats-unknown-row = Немає у вашій бібліотеці; відтворіть його з панелі «Історія»
stats-window-title = zyv - Статистика

## status- (рядок стану)

status-item-count = Кількість
status-item-time = Час
status-item-albums = Альбоми
status-item-artists = Виконавці
status-item-plays = Прослуховування
status-count-albums =
    { $count ->
        [one] { $count } альбом
        [few] { $count } альбоми
        [many] { $count } альбомів
       *[other] { $count } альбому
    }
status-count-artists =
    { $count ->
        [one] { $count } виконавець
        [few] { $count } виконавці
        [many] { $count } виконавців
       *[other] { $count } виконавця
    }
status-count-plays =
    { $count ->
        [one] { $count } прослуховування
        [few] { $count } прослуховування
        [many] { $count } прослуховувань
       *[other] { $count } прослуховування
    }
status-count-selected = Вибрано: { $count }
status-count-tracks =
    { $count ->
        [one] { $count } трек
        [few] { $count } треки
        [many] { $count } треків
       *[other] { $count } трека
    }
status-readouts = Показники
status-scope-selection = Вибране
status-title = Стан

## tag- (позначення жанрів)

tag-genres-empty = Кожен трек має жанр. Увімкніть щось, щоб змінити його жанр.
tag-genres-heading = Позначення жанрів
tag-genres-input-placeholder = Введіть жанр
tag-genres-keys-hint = 1-8 — вибрати рядок, Shift+1-8 — додати його в поле, Ctrl+1-8 — вибрати для всього альбому, Enter — застосувати введене, L — пошук на Last.fm, S — пропустити, Ctrl+Z — скасувати
tag-genres-library-loading = Бібліотека ще завантажується; спробуйте трохи згодом.
tag-genres-no-file = У бібліотеці немає файлу для цього треку.
tag-genres-no-suggestions = Немає що запропонувати; введіть жанр.
tag-genres-progress = { $at } з { $total } без жанру
tag-genres-skip = Пропустити
tag-genres-thinking = Вивчення сусідніх треків...
tag-genres-undo = Скасувати
tag-genres-unwritable = Цей трек лежить у спільному образі CUE, тож його жанр не записати. Пропустіть його.
tag-genres-window-title = zyv - Позначення жанрів
tag-genres-looking-up = Запит до Last.fm...
tag-genres-lookup = Шукати на Last.fm
tag-genres-auto-lookup = Автоматично
tag-genres-lookup-found = Last.fm позначає { $artist } так: { $tags }
tag-genres-lookup-none = Last.fm не має тегів для { $artist }.
tag-genres-lookup-off = Пошук виконавців у мережі вимкнено в налаштуваннях.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } схожий за звучанням трек
        [few] { $count } схожі за звучанням треки
        [many] { $count } схожих за звучанням треків
       *[other] { $count } схожого за звучанням трека
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } трек із цього альбому
        [few] { $count } треки з цього альбому
        [many] { $count } треків із цього альбому
       *[other] { $count } трека з цього альбому
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } трек цього виконавця
        [few] { $count } треки цього виконавця
        [many] { $count } треків цього виконавця
       *[other] { $count } трека цього виконавця
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Позначити весь альбом треку разом з { $count } сусіднім треком
        [few] Позначити весь альбом треку разом з { $count } сусідніми треками
        [many] Позначити весь альбом треку разом з { $count } сусідніми треками
       *[other] Позначити весь альбом треку разом з { $count } сусіднього трека
    }
tag-genres-apply = Застосувати
tag-genres-begin = Почати чергу
tag-genres-col-genre = Жанр
tag-genres-col-match = Збіг
tag-genres-col-why = Чому
tag-genres-current-genre = Жанр: { $genre }
tag-genres-idle = Нічого не грає. Почніть чергу, щоб пройтися треками без жанру, або ввімкніть щось, щоб змінити його жанр.
tag-genres-no-genre = Жанру ще немає
tag-genres-stop = Зупинити чергу
tag-genres-untagged-count =
    { $count ->
        [one] { $count } трек без жанру
        [few] { $count } треки без жанру
        [many] { $count } треків без жанру
       *[other] { $count } трека без жанру
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = Запис { $done } з { $total }...

## tags- (редактор тегів)

tags-editor-add-tag = Додати
tags-editor-clear-all = очистити все
tags-editor-form-view = Форма
tags-editor-format-unsupported-all = Теги цього формату поки не читаються й не записуються.
tags-editor-format-unsupported-some = Деякі з цих файлів мають формат, теги якого поки не читаються й не записуються.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = і ще { $count }
tags-editor-guess-button = Вгадати
tags-editor-guess-folded = { $status }, ще { $count } не показано
tags-editor-guess-help = / відповідає теці вище, %skip% відкидає
tags-editor-guess-match-count = Збіг: { $hits } з { $total }
tags-editor-guess-no-match = немає збігу
tags-editor-guess-pattern-label = Шаблон
tags-editor-loading = Завантаження тегів...
tags-editor-look-up = Знайти
tags-editor-multiple-values = Різні значення
    .description = Показується в полі, значення якого відрізняється між вибраними файлами
tags-editor-clear-on-save = Очистити під час збереження
tags-editor-additional-tags = Додаткові теги ({ $count })
tags-editor-remove = видалити
tags-editor-replace = замінити
tags-editor-replace-apply = Застосувати
tags-editor-replace-find = Знайти
tags-editor-replace-help = Переписується кожен збіг. З увімкненими регулярними виразами $1 вставляє першу групу. Краї результатів обрізаються.
tags-editor-replace-ignore-case = Без урахування регістру
tags-editor-replace-match-count = Зміниться: { $hits } з { $total }
tags-editor-replace-regex = Регулярний вираз
tags-editor-replace-with = Замінити на
    .description = Текст, що стає на місце кожного збігу
tags-editor-reveal = Показати
tags-editor-save-errors =
    { $count ->
        [one] Помилка в { $count } файлі; { $error }
        [few] Помилка в { $count } файлах; { $error }
        [many] Помилка в { $count } файлах; { $error }
       *[other] Помилка в { $count } файла; { $error }
    }
tags-editor-saving-progress = Збереження { $done }/{ $total }...
tags-editor-sort-names = Імена для сортування
    .description = Показувати також поля імен для сортування
tags-editor-table-view = Таблиця
tags-editor-tag-columns = Додаткові теги
tags-editor-tag-field-conflict = цей тег записує поле { $field }
tags-editor-tag-key-placeholder = Назва тегу
tags-editor-tag-value-placeholder = Значення тегу
tags-editor-tags-section = Теги
tags-editor-unknown-partial = { $count } з { $total }
tags-editor-unread-count =
    { $total ->
        [one] Не вдалося прочитати теги { $failed } з { $total } файлу
        [few] Не вдалося прочитати теги { $failed } з { $total } файлів
        [many] Не вдалося прочитати теги { $failed } з { $total } файлів
       *[other] Не вдалося прочитати теги { $failed } з { $total } файлу
    }
tags-editor-will-clear = буде очищено
tags-editor-will-remove = буде видалено
tags-editor-window-title = zyv - Редактор тегів
tags-write-error-copy = не вдалося скопіювати файл для запису ({ $reason })
tags-write-error-open = не вдалося відкрити копію для запису ({ $reason })
tags-write-error-write = не вдалося записати теги ({ $reason })
tags-write-error-read = не вдалося прочитати файл ({ $reason })
tags-read-error-not-valid = це не коректний файл { $format }
tags-read-error-no-frames = аудіокадри MPEG не знайдено
tags-write-error-sync = не вдалося зберегти записану копію на диск ({ $reason })
tags-write-error-replace = не вдалося замінити файл записаною копією ({ $reason })
tags-write-error-audio-changed = звук змінився б, тому файл залишено як був
tags-write-error-verify = прочитані теги відрізняються від записаних, тому файл залишено як був
tags-write-error-other = не вдалося записати теги ({ $reason })
tags-write-error-unsupported = теги файлів { $format } поки що не можна записати
tags-write-error-fragmented = у фрагментований MP4 з абсолютними зміщеннями не можна записати теги
tags-guess-empty-segment = шаблон дає порожню назву теки чи файлу
tags-guess-no-placeholders = немає заповнювачів
tags-guess-placeholders = Заповнювачі
tags-guess-skip-renders-nothing = %skip% нічого не виводить
tags-guess-unclosed = незакритий %
tags-guess-unknown-placeholder = невідомий заповнювач %{ $name }%
tags-matcher-blocked-arm = Позначте поле, щоб застосувати
tags-matcher-blocked-no-match = Немає збігу для застосування
tags-matcher-blocked-pick = Виберіть збіг
tags-matcher-blocked-writing = Запис тегів...
tags-matcher-identify = Розпізнати за звуком
tags-matcher-identify-no-duration = Немає тривалості треку для розпізнавання
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } збіг
        [few] { $count } збіги
        [many] { $count } збігів
       *[other] { $count } збігу
    }
tags-matcher-no-matches = Збігів не знайдено
tags-matcher-pick-match = Виберіть збіг
tags-matcher-search-failed = Пошук не вдався: { $error }
tags-matcher-searching = Пошук...
tags-matcher-tagging = Позначення { $track }
tags-matcher-window-title = zyv - Пошук метаданих
tags-rename-blocked-cue = трек CUE, без власного файлу
tags-rename-blocked-duplicate = два треки отримують цю назву
tags-rename-blocked-occupied = там уже є файл
tags-rename-blocked-outside-roots = поза всіма коренями бібліотеки
tags-rename-blocked-unresolved = ще не в каталозі
tags-rename-left-at = { $error }; файл тепер тут: { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors =
    { $count ->
        [one] Помилка в { $count } файлі; { $error }
        [few] Помилка в { $count } файлах; { $error }
        [many] Помилка в { $count } файлах; { $error }
       *[other] Помилка в { $count } файла; { $error }
    }
tags-rename-moving = Переміщення { $done }/{ $total }...
tags-rename-nothing-to-move = Нічого переміщувати
tags-rename-pattern-help = / створює теку від кореня бібліотеки, без / — перейменування на місці, розширення береться з файлу
tags-rename-pattern-section = Шаблон
tags-rename-preview-section = Попередній перегляд
tags-rename-unchanged = без змін
tags-rename-will-move = Буде переміщено { $count } з { $total }
tags-rename-window-title = zyv - Перейменування файлів
tags-repair-affected-files = Уражені файли
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Виправлення
tags-repair-check-to-repair = Позначте файл, щоб виправити його
tags-repair-count =
    { $count ->
        [one] { $count } файл
        [few] { $count } файли
        [many] { $count } файлів
       *[other] { $count } файлу
    }
tags-repair-count-so-far = Поки що: { $count }
tags-repair-label-scope = область
tags-repair-no-affected = Уражених файлів не знайдено.
tags-repair-no-folder = Немає теки для сканування; додайте теку до бібліотеки або виберіть її.
tags-repair-pick-folder = Вибрати теку...
tags-repair-progress = Виправлення { $done }/{ $total }...
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Виправити
        [one] Виправити ({ $count })
        [few] Виправити ({ $count })
        [many] Виправити ({ $count })
       *[other] Виправити ({ $count })
    }
tags-repair-result =
    { $count ->
        [one] Виправлено { $count } файл
        [few] Виправлено { $count } файли
        [many] Виправлено { $count } файлів
       *[other] Виправлено { $count } файлу
    }
tags-repair-result-failed = Виправлено: { $count }, з помилкою: { $failed }
tags-repair-scan = Scan
tags-repair-scan-first = Спершу проскануйте
tags-repair-scan-hint = Проскануйте, щоб знайти файли з пошкодженими тегами, які виправить перезапис.
tags-repair-select-all = Вибрати все
tags-repair-select-none = Зняти вибір
tags-repair-whole-library = Уся бібліотека
tags-repair-window-title = zyv - Виправлення тегів

## tasks- (завдання)

tasks-acoustic-all-described =
    { $count ->
        [1] Єдиний просканований трек описано: { $label }
        [one] Усі проскановані треки ({ $count }) описано: { $label }
        [few] Усі проскановані треки ({ $count }) описано: { $label }
        [many] Усі проскановані треки ({ $count }) описано: { $label }
       *[other] Усі проскановані треки ({ $count }) описано: { $label }
    }
tasks-acoustic-off = Опис звучання треків вимкнено в налаштуваннях, у розділі «Бібліотека»
tasks-acoustic-partial = { $label }: описано просканованих треків { $embedded } з { $total }
tasks-analyzing = Аналіз { $progress }
tasks-bake-writing = Запис тегів...
tasks-chip-count =
    { $count ->
        [one] { $count } завдання
        [few] { $count } завдання
        [many] { $count } завдань
       *[other] { $count } завдання
    }
tasks-convert-starting = Запуск ffmpeg...
tasks-converting = Конвертування { $progress }
tasks-count-of-total = { $done } з { $total }
tasks-embedding = Вбудовування { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate }, { $workers }
tasks-import-failed = Останній імпорт не вдався: { $error }
tasks-import-reading = Читання списку улюбленого...
tasks-import-unmatched = Без збігу в цій бібліотеці: { $count }
tasks-importing = Імпорт { $progress }
tasks-job-acoustic = Акустичний аналіз
tasks-job-convert = Конвертування аудіо
tasks-job-loved-import = Улюблені треки Last.fm
tasks-job-plays-import = Прослуховування з Last.fm
tasks-job-replaygain = ReplayGain
tasks-job-scan = Сканування бібліотеки
tasks-job-tempo = Аналіз темпу
tasks-last-pass-stopped = Останній прохід зупинився: { $reason }
tasks-last-run-finished = Останній запуск завершено, виконано: { $count }
tasks-last-run-stopped = Останній запуск зупинено після { $count }
tasks-library-busy = Бібліотека зайнята
tasks-library-scanning = Бібліотека сканується
tasks-measuring = Вимірювання { $progress }
tasks-model-downloading = Модель ще завантажується
tasks-no-library-window = Жодне вікно бібліотеки не відкрите, тож звідси їх не запустити
tasks-nothing-to-measure = Ще нічого не проскановано для вимірювання
tasks-rg-all-gain =
    { $count ->
        [1] Єдиний трек має підсилення для відтворення
        [one] Усі треки ({ $count }) мають підсилення для відтворення
        [few] Усі треки ({ $count }) мають підсилення для відтворення
        [many] Усі треки ({ $count }) мають підсилення для відтворення
       *[other] Усі треки ({ $count }) мають підсилення для відтворення
    }
tasks-rg-partial = Треків без підсилення: { $missing } з { $total }
tasks-scan-folder-count =
    { $count ->
        [one] { $count } тека
        [few] { $count } теки
        [many] { $count } тек
       *[other] { $count } теки
    }
tasks-scan-last-scanned = { $folders }, востаннє проскановано { $ago } тому
tasks-scan-never-scanned = { $folders }, ще не скановано
tasks-scan-no-folders = Тек ще не додано. Додайте теку в налаштуваннях, у розділі «Бібліотека»
tasks-start-analyze-missing = Проаналізувати відсутні
tasks-start-measure-missing = Виміряти відсутні
tasks-start-rescan = Пересканувати
tasks-stop = Зупинити
tasks-stopping = Зупинка...
tasks-tempo-all =
    { $count ->
        [1] Єдиний трек має темп
        [one] Усі треки ({ $count }) мають темп
        [few] Усі треки ({ $count }) мають темп
        [many] Усі треки ({ $count }) мають темп
       *[other] Усі треки ({ $count }) мають темп
    }
tasks-tempo-counted =
    { $count ->
        [1] Єдиний трек має темп
        [one] Темп має { $count } трек
        [few] Темп мають { $count } треки
        [many] Темп мають { $count } треків
       *[other] Темп має { $count } трека
    }
tasks-tempo-off = Визначення темпу треків вимкнено в налаштуваннях, у розділі «Бібліотека»
tasks-tempo-partial = Треків без темпу: { $missing } з { $total }
tasks-tempo-refused =
    { $count ->
        [1] Один трек не має ритму, який zyv зміг би порахувати
        [one] { $count } трек не має ритму, який zyv зміг би порахувати
        [few] { $count } треки не мають ритму, який zyv зміг би порахувати
        [many] { $count } треків не мають ритму, який zyv зміг би порахувати
       *[other] { $count } трека не мають ритму, який zyv зміг би порахувати
    }
tasks-timing = Замір темпу { $progress }
tasks-filling = Заповнення { $progress }
tasks-job-sortnames = Імена для сортування
tasks-sortnames-all =
    { $count ->
        [1] Єдиний виконавець має ім’я для сортування
        [one] Усі виконавці ({ $count }) мають ім’я для сортування
        [few] Усі виконавці ({ $count }) мають ім’я для сортування
        [many] Усі виконавці ({ $count }) мають ім’я для сортування
       *[other] Усі виконавці ({ $count }) мають ім’я для сортування
    }
tasks-sortnames-non-latin = , з них не латиницею: { $count }, { $estimate }
tasks-sortnames-nothing = Ще нічого не проскановано для пошуку
tasks-sortnames-partial = Виконавців без імені для сортування: { $missing } з { $total }
tasks-start-fill-missing = Заповнити відсутні
tasks-job-romanize = Латинізація
tasks-reading-takes = , читання триватиме { $estimate }
tasks-romanize-all =
    { $count ->
        [1] Єдина назва, альбом чи виконавець має ім’я для сортування
        [one] Усі назви, альбоми й виконавці ({ $count }) мають ім’я для сортування
        [few] Усі назви, альбоми й виконавці ({ $count }) мають ім’я для сортування
        [many] Усі назви, альбоми й виконавці ({ $count }) мають ім’я для сортування
       *[other] Усі назви, альбоми й виконавці ({ $count }) мають ім’я для сортування
    }
tasks-romanize-nothing = Ще нічого не проскановано для читання
tasks-romanize-partial = Назв, альбомів і виконавців без імені для сортування: { $missing } з { $total }
tasks-romanizing = Читання { $progress }
tasks-romanize-skipped = Пропущено через відсутність японського словника: { $count }
tasks-romanize-skipping = { $kanji } з них — кандзі, для них потрібен японський словник із «Налаштування > Бібліотека»
tasks-start-romanize = Латинізувати
tasks-tip = Відкрити завдання бібліотеки
tasks-window-title = zyv - Завдання
tasks-working-out-missing = З’ясування, чого бракує...
tasks-rest-takes = , решта триватиме { $estimate }
tasks-measuring-takes = , вимірювання триватиме { $estimate }
tasks-working-out-takes = , визначення триватиме { $estimate }
tasks-time-left = , лишилося { $left }
tasks-failed-suffix = (з помилкою: { $count })
tasks-file-suffix = - { $file }
tasks-no-beat-suffix = (без чіткого ритму: { $count })
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- (тема)

theme-toggle-to-dark = Перемкнути на темну тему
theme-toggle-to-light = Перемкнути на світлу тему

## tile- (плитки)

tile-face-mosaic = Мозаїка обкладинок
tile-face-tinted = Тонована мозаїка
tile-face-gradient = Градієнтна картка
tile-face-color = Кольорова картка

## toast- (сповіщення)

toast-copied = Скопійовано до буфера обміну

## track- (трек)

track-plays-count =
    { $count ->
        [one] { $digits } прослуховування
        [few] { $digits } прослуховування
        [many] { $digits } прослуховувань
       *[other] { $digits } прослуховування
    }
track-title-not-savable = Дайте треку назву, щоб зберегти
track-title-saving = Збереження назви...
track-title-window-title = zyv - Перейменувати трек
track-info-color-output-chip = Кольорова плашка виводу
    .description = Показувати кольором чипа перехід на спільний мікшер або передискретизацію треку; якщо вимкнено, це покаже маленький знак попередження
track-info-cycle-every = Змінювати кожні
    .description = Скільки показується кожен набір рядків до наступного
track-info-cycle-rows = Чергувати рядки
    .description = Перемикати рядки, а не показувати всі одразу
track-info-delay = Затримка
    .description = Скільки прокручуваний рядок стоїть на кожному кінці
track-info-marquee = Біжучий рядок
    .description = Що робить рядок, задовгий для панелі
track-info-menu-overflow = Переповнення
track-info-next = Далі: { $line }
track-info-opening = відкриття...
track-info-output-fallback = Пристрій відмовив у монопольному виводі, тож відтворення йде через спільний мікшер. Пристрій повідомив: { $reason }
track-info-output-resample-exclusive = Цей файл має { $source } кГц, а карта прийняла { $device } кГц, тож кожен семпл перетворюється на виході. Пристрій не працює з власною частотою файлу.
track-info-output-resample-mixer = Цей файл має { $source } кГц, а мікшер працює на { $device } кГц, тож кожен семпл перетворюється на виході. Монопольний режим натомість передав би карті власну частоту файлу.
track-info-output-resample-exclusive-stream = Цей потік має { $source } кГц, а карта прийняла { $device } кГц, тож кожен семпл перетворюється на виході. Пристрій не працює з власною частотою потоку.
track-info-output-resample-mixer-stream = Цей потік має { $source } кГц, а мікшер працює на { $device } кГц, тож кожен семпл перетворюється на виході. Монопольний режим натомість передав би карті власну частоту потоку.
track-info-overflow-loop = По колу
track-info-overflow-scroll = Прокручувати
track-info-overflow-truncate = Обрізати
track-info-queued-count = У черзі: { $count }
track-info-row-size = Розмір рядка { $number }
    .description = Наскільки великий текст у цьому рядку
track-info-speed = Швидкість
    .description = Як швидко повзе довгий рядок
track-info-text-size = Розмір тексту
    .description = Наскільки великий текст
track-info-preset-ticker = Стрічка
track-info-preset-stacked = Ярусами
track-info-preset-technical = Технічний
track-info-preset-rotating = Змінний

## tracking- (стеження)

tracking-title = Стеження
tracking-follow = Стежити за тим, що грає
    .description = Показувати й прокручувати до треку, що грає, щоразу, коли він змінюється
tracking-resume = Повертатися без дій
    .description = Прокручувати назад до треку, що грає, коли ви припиняєте переглядати
tracking-smooth = Плавне прокручування
    .description = Плавно переходити до треку замість стрибка

## transport- (керування відтворенням)

transport-favourite-add = Додати до улюбленого
transport-favourite-half-here = Улюблене тут, але не на сервісі плагіна. Клацніть, щоб додати й там
transport-favourite-half-there = Улюблене на сервісі плагіна, але не тут. Клацніть, щоб додати й тут
transport-favourite-nothing = Нічого додавати до улюбленого
transport-favourite-remove = Прибрати з улюбленого
transport-live = ЕФІР
transport-live-opening = З’єднання зі станцією
transport-opening-track = Відкриття треку
transport-live-reconnecting = Потік обірвався; повторне з’єднання
transport-live-dropped = Потоку більше немає
transport-live-jump = До прямого ефіру
transport-pieces = Елементи
    .description = Перетягуйте вздовж рядка, щоб змінити порядок, і між рядками, щоб перемістити; × і + на чипі приховують і показують

## tray- (трей)

tray-open = Відкрити
tray-pause = Пауза
tray-play = Відтворити
tray-quit = Вийти

## unit- (одиниці)

unit-percent = { $value }%

## updater- (оновлення)

updater-already-latest = Це вже найновіша версія
updater-checksum-mismatch = контрольна сума завантаження — { $digest }, а не { $expected }, як зазначено у випуску
updater-checksum-missing-entry = { $sums } не має запису для { $name }
updater-no-asset = Випуск не має завантаження з назвою { $name }
updater-no-checksums = Випуск не має { $sums }
updater-no-release-build = Ця збірка не оновлюється сама; отримуйте нові версії там, де взяли цю
updater-overran = Завантаження виявилося довшим, ніж зазначено у випуску
updater-short = Завантаження зупинилося на { $done } з { $bytes } Б
updater-size-mismatch = Сервер оголосив { $claimed } Б, але випуск має { $bytes } Б

## valign- (вертикальне вирівнювання)

valign-row = Вертикальне вирівнювання
    .description = Куди зсувається вміст, коли панель має зайву висоту
valign-top = Вгорі
    .description = Розмістити вміст угорі
valign-middle = Посередині
valign-bottom = Внизу

## viz- (візуалізації)

viz-section-analysis = Аналіз
viz-section-color = Колір
viz-section-peaks = Піки
viz-section-playback = Відтворення
viz-section-scale = Шкала
viz-section-signal = Сигнал

## volume- (гучність)

volume-item-icon = Значок
volume-item-slider = Повзунок
volume-item-percent = Відсоток
    .description = Гучність числом
volume-pieces = Елементи
    .description = Перетягуйте вздовж смуги, щоб змінити порядок; між рядками або кнопками × і + на чипі — щоб приховати й показати. Якщо відсоток приховано, його покаже підказка динаміка
volume-readout = Показ
    .description = Показувати рівень у відсотках або як застосоване підсилення в децибелах
volume-readout-decibels = Децибели
volume-readout-percent = Відсотки
volume-stretch = Розтягувати
    .description = Дозволити повзунку заповнювати панель замість обмеження ширини
volume-tip-mute = Вимкнути звук
volume-tip-mute-level = Вимкнути звук, { $level }
volume-tip-unmute = Увімкнути звук
volume-tip-unmute-level = Увімкнути звук, { $level }
volume-preset-fader = Фейдер
volume-preset-icon-only = Лише значок

## vu- (індикатор рівня)

vu-ballistics = Балістика
    .description = VU повільно усереднює гучність; Пік різко злітає й плавно опускається
vu-ballistics-peak = Пік
vu-ballistics-vu = VU
vu-cap-gravity = Падіння піків
    .description = Наскільки різко падають позначки піків, коли індикатор стихає
vu-channels = Канали
    .description = Розділити стереопару або звести в один індикатор
vu-channels-mono = Моно
vu-channels-stereo = Стерео
vu-db-scale = Шкала дБ
    .description = Малювати підписані лінії сітки на позначках дБ за індикаторами
vu-gradient-mode = Градієнт
    .description = Фарбувати індикатори за рівнем: перехід теми, кольори обкладинки при оформленні за піснею або власна пара
vu-hold-on-pause = Утримувати на паузі
    .description = Заморожувати індикатори на паузі, а не давати їм спадати до тиші
vu-orientation = Орієнтація
    .description = Край, від якого ростуть індикатори
vu-peak-caps = Позначки піків
    .description = Тримати позначку на недавньому піку кожного індикатора
vu-section-meter = Індикатор
vu-segment-gap = Проміжок сегментів
    .description = Шов між комірками стосу
vu-segment-height = Висота сегментів
    .description = Висота кожної комірки в стосі
vu-style = Стиль
    .description = Суцільний стовпчик або сегменти як у світлодіодів
vu-style-continuous = Суцільний
vu-style-segments = Сегменти
vu-preset-analog = Аналоговий
vu-preset-led-ladder = Світлодіодна шкала
vu-preset-peak-hold = Утримання піку
vu-preset-mono-strip = Моносмуга

## wall- (стіна обкладинок)

wall-dim-always = Завжди
    .description = Тримати плитки притіненими, навіть коли нічого не грає; повністю видно лише плитку під вказівником
wall-dim-amount = Сила притінення
    .description = Наскільки тьмяніють інші плитки; 100 % ховає їх
wall-gap = Проміжок
    .description = Проміжок між плитками
wall-name-alignment = Вирівнювання назв
    .description = Вирівнювання підписів під плитками
wall-rounding = Заокруглення
    .description = Заокруглювати кути кожної плитки; 100 % — коло
wall-section-picking = Вибір
wall-show-counts = Показувати кількість
    .description = Кількість альбомів і треків під кожною назвою
wall-tile-size = Розмір плитки
    .description = Найбільша сторона плиток; стовпці ділять ширину панелі порівну

## waveform- (хвильова форма)

waveform-bar-gap = Проміжок стовпців
    .description = Проміжок між стовпчиками; без нього вони зливаються в одну фігуру
waveform-bar-width = Ширина стовпців
    .description = Ширина кожного стовпчика смуги
waveform-outline = Контур
    .description = Малювати контур стовпчиків замість заливки
waveform-loudness = Смуга гучності
    .description = Малювати гучність пласкішою смугою всередині піків
waveform-shade-played = Притіняти відтворене
    .description = Підфарбовувати тло за вже відтвореною частиною
waveform-split-bars = Окремі кольори стовпців
    .description = Фарбувати стовпчики з обох боків від позиції власними кольорами
waveform-played-bars = Відтворені стовпці
    .description = Колір стовпчиків позаду позиції відтворення
waveform-unplayed-bars = Невідтворені стовпці
    .description = Колір стовпчиків попереду позиції відтворення
waveform-gradient-mode = Джерело кольору
    .description = Звідки стовпчики беруть кольори
waveform-scrobble-marker = Позначка скроблінгу
    .description = Позначати точку, після якої трек зараховується до скроблінгу
waveform-bookmarks = Закладки
    .description = Показувати закладки трека шевронами вздовж нижнього краю
waveform-split-channels = Окремі канали
    .description = Малювати лівий і правий канали окремими рядками
waveform-live-mode = Жива форма
    .description = Що малює смуга, поки грає пряма трансляція
waveform-live-trace = Слід
waveform-live-motion = Рух
waveform-live-window = Живе вікно
    .description = Скільки секунд трансляції охоплює біжуча крива
waveform-live-expression = Вираз руху
    .description = Форма для прямої трансляції, за x і часом t
waveform-live-expression-error = { $reason }, тож смуга малює типову форму
waveform-section-live = Наживо
waveform-streaming = ПОТОКОВЕ ВІДТВОРЕННЯ
waveform-unavailable = Для цього треку немає хвильової форми
waveform-preset-progress = Поступ
waveform-preset-solid = Суцільна
waveform-preset-outline = Контур
waveform-preset-stereo = Стерео
waveform-preset-blocks = Блоки

## welcome- (привітання)

welcome-add-folder = Додати теку
welcome-folder-added = { $folder } тепер у бібліотеці; треки з'являються в міру читання
welcome-folder-busy = Бібліотека зайнята; додайте { $folder } ще раз, коли вона закінчить
welcome-and = і
welcome-back = Назад
welcome-card-menubar-title = Рядок меню
welcome-card-music-title = Музика
welcome-card-panels-title = Панелі
welcome-card-playback-title = Відтворення
welcome-card-rearranging-title = Перекомпонування
welcome-card-settings-title = Налаштування
welcome-close = Закрити
welcome-design-mode-note = Для перекомпонування потрібен режим дизайну, типово ввімкнений угорі цього меню. Вимкнення блокує макет, тож готове компонування не зсунеться випадково.
welcome-done = Готово
welcome-drop-note = Киньте її на край панелі, щоб поділити там, або в середину, щоб об’єднати у групу вкладок; «Відкріпити» в її меню дає їй окреме вікно.
welcome-key-left-click = Ліва кнопка
welcome-key-middle-mouse = Середня кнопка миші
welcome-layout-note = Збережіть компонування як макет; робочий простір об’єднує макети й палітру в одне оформлення, яким можна поділитися.
welcome-menu-add = Додати до меню програм
    .description = Додати запис запуску й прив’язки файлів для цього AppImage
welcome-menu-failed = Не вдалося додати пункт меню
welcome-menu-not-now = Не зараз
welcome-menu-note = AppImage не реєструється сам. Це додасть запис запуску й прив’язки аудіофайлів; поза вашою домашньою текою нічого не зміниться.
welcome-menu-title = Додати zyv до меню програм?
welcome-menubar-after = залишає його видимим.
welcome-menubar-before = Коли рядок меню приховано, утримання
welcome-menubar-mid = показує його поверх панелей, а подвійне натискання
welcome-music-note = zyv сканує її в бібліотеку, а файли лишаються на місці. Більше тек додається в налаштуваннях, у розділі бібліотеки.
welcome-next = Далі
welcome-or = або
welcome-panels-note = Кожна поверхня — це панель, а меню «Панелі» в рядку меню відкриває ще більше.
welcome-playback-after = перемотують.
welcome-playback-before = вмикає й призупиняє відтворення;
welcome-quickplay-after = — і він заграє.
welcome-quickplay-before = відкриває швидке відтворення: введіть трек, натисніть
welcome-rearrange-after = будь-де в панелі, щоб перемістити її.
welcome-rearrange-before = Перетягніть вкладку або утримуйте
welcome-settings-hint-after = відкриває налаштування: палітру, прозорість і поведінку.
welcome-shelf-caption = Вибір одного замінює оформлення головного вікна й закриває огляд. Це вікно завжди доступне в «Програма > Привітання».
welcome-stage-lead-quick-start = Виберіть робочий простір, і головне вікно перейде на нього: макети, палітра, усе оформлення.
welcome-stage-lead-welcome = Музичний плеєр і бібліотека, які ви компонуєте самі.
welcome-stage-title-quick-start = Швидкий старт
welcome-stage-title-welcome = Вітаємо в zyv
welcome-step-hint-after = або кнопками нижче.
welcome-step-hint-before = Гортайте клавішами
welcome-tile-by = автор: { $author }
welcome-tour-intro = Короткий огляд того, звідки береться музика і де налаштовується оформлення. Він закінчується полицею вбудованих робочих просторів, кожен в одне клацання.
welcome-window-title = zyv - Привітання

## window- (кнопки вікна)

window-controls-close = Закрити
window-controls-maximize = Розгорнути
window-controls-mini-toggle = Перемикач міні
window-controls-minimize = Згорнути
window-controls-pieces = Кнопки
    .description = Перетягуйте вздовж смуги, щоб змінити порядок; перетягуйте між рядами або користуйтеся хрестиком і плюсом на плашці, щоб сховати й показати. Перемикач міні з’являється, щойно призначено міні-макет
window-controls-pin = Закріпити
window-controls-pin-mini-only = Закріплювати лише в міні
    .description = Показувати кнопку закріплення лише тоді, коли вікно в міні-макеті. Закріплення у Wayland потребує KWin і встановлення не з Flatpak
window-controls-pin-tip-off = Більше не тримати над іншими вікнами
window-controls-pin-tip-on = Тримати над іншими вікнами
window-controls-style = Стиль
    .description = Пласкі значки або світлофор як у macOS
window-controls-style-icons = Значки
window-controls-title = Кнопки вікна
window-controls-traffic-lights = Світлофор

## workspace- (робочі простори)

workspace-apply-body = Це замінить усе оформлення: макети, палітру, вигляд.
workspace-apply-failed = Не вдалося прочитати цей робочий простір, тож нічого не змінилося.
workspace-apply-imported-body = Його збережено серед ваших робочих просторів. Застосування зараз замінить усе оформлення: макети, палітру, вигляд.
workspace-apply-imported-title = Імпортовано «{ $name }»
workspace-apply-screen-shader-named = Застосовує шейдер поверх «{ $name }» до всього вікна.
workspace-apply-screen-shader-plain = Застосовує шейдер поверх до всього вікна.
workspace-apply-shader-count =
    { $count ->
        [one] Містить { $count } шейдер: { $names }
        [few] Містить { $count } шейдери: { $names }
        [many] Містить { $count } шейдерів: { $names }
       *[other] Містить { $count } шейдера: { $names }
    }
workspace-requires-missing =
    { $count ->
        [1] Використовує незапущений плагін: { $plugins }
        [one] Використовує { $count } незапущений плагін: { $plugins }
        [few] Використовує { $count } незапущені плагіни: { $plugins }
        [many] Використовує { $count } незапущених плагінів: { $plugins }
       *[other] Використовує { $count } незапущеного плагіна: { $plugins }
    }
workspace-apply-shaders-approve-body = Схвалення дозволить їм працювати на цій машині. Застосування без них лишить оформлення голим, а шейдери — у його пулі.
workspace-apply-shaders-plain-body = Застосування без них лишить оформлення голим, а шейдери — у його пулі.
workspace-byline-author = автор: { $author }
workspace-byline-version = версія { $version }
workspace-context-add-panel = Додати панель
workspace-dialog-apply = Застосувати
workspace-dialog-apply-title = Застосувати «{ $name }»?
workspace-dialog-approve-apply = Схвалити й застосувати
workspace-dialog-cancel = Скасувати
workspace-dialog-close = Закрити
workspace-dialog-close-title = Закрити «{ $name }»?
workspace-dialog-export = Експорт
workspace-dialog-layout-name-placeholder = Назва макета
workspace-dialog-not-now = Не зараз
workspace-dialog-overwrite = Перезаписати
workspace-dialog-overwrite-title = Перезаписати «{ $name }»?
workspace-dialog-save = Зберегти
workspace-dialog-save-layout-title = Зберегти макет
workspace-dialog-save-workspace-title = Зберегти робочий простір
workspace-dialog-with-shaders = Із шейдерами
workspace-dialog-without-shaders = Без шейдерів
workspace-dialog-workspace-name-placeholder = Назва робочого простору
workspace-drop-add-queue = Додати до черги
workspace-drop-play-now = Відтворити зараз
workspace-hint-or = або
workspace-hint-then = потім
workspace-import = Імпорт
workspace-launcher-hint = Додайте першу панель, щоб почати будувати, або виберіть пресет у «Робочий простір > Застосувати робочий простір»
workspace-launcher-need-help = Потрібна допомога?
workspace-launcher-open-welcome = Відкрити вікно привітання
workspace-launcher-title = Порожнє вікно
workspace-layout-apply-body = Це замінить поточний макет цього вікна.
workspace-layout-overwrite-body = Це замінить збережений макет поточним.
workspace-layout-preset-restore-failed = Не вдалося відновити пресет макета цього вікна, тож воно починається порожнім.
workspace-layout-restore-failed = Не вдалося відновити збережений макет, тож це вікно починається порожнім.
workspace-mini-tip-back = Назад до повного макета
workspace-mini-tip-shrink = Згорнути до міні-плеєра
workspace-overwrite-body = Це замінить збережений робочий простір поточним оформленням.
workspace-panel-locked-close-body = Цю панель закріплено на місці. Закриття вилучить її з макета.
workspace-save-current = Зберегти поточний
workspace-screen-shader-hint-before = Вимкніть його будь-коли клавішами
workspace-workspace-restore-failed = Не вдалося відновити макет робочого простору, тож це вікно починається порожнім.
workspace-shipped-default = (Типовий)
workspace-shipped-default-blurb = Такий вигляд zyv має одразу після встановлення: напівпрозорі поверхні над робочим столом, без рамки вікна, тонування за обкладинкою вимкнено. Відправна точка, від якої відходить кожне інше оформлення тут.
workspace-shipped-critters-blurb = Уся програма як однобітний відбиток: упорядкований дизеринг на кожній поверхні, тони, що тиснуть разом із суббасом, і шумова стіна, що звивається з піснею, — за мотивами відбитків, які це надихнули.
workspace-shipped-diffuse-blurb = Лише альбом, що грає: обкладинка й картка відтворення однією групою на все вікно, прозорі поверхні над тлом, без швів. Бібліотека, черга й тексти пісень чекають у шухляді біля правого краю й висуваються поверх музики, коли навести на ручку. Монохромне, тож колір дають обкладинки.
workspace-shipped-metro-blurb = Пласкі панелі й просторі рядки шрифтом Segoe UI, з увімкненою темою за обкладинкою, тож уся палітра йде за тією обкладинкою, що грає.
workspace-shipped-phosphor-blurb = Усе моноширинне. Consolas, зелене на чорному, без обкладинки у швидкому відтворенні: термінал, який просто вміє грати музику.
workspace-shipped-vinylux-blurb = Кругле зображення CD з обкладинки, поля метаданих уздовж лівого краю й згруповані за альбомами треки з крапками оцінок.
workspace-shipped-dentreck-blurb = Макет, із яким сперечається весь цей проєкт. Непрозорі панелі, стовпці фільтрів за виконавцем і альбомом, щільна таблиця треків і рядок меню там, де він був завжди.
workspace-shipped-llama-klangor-blurb = Ще один класичний плеєр таким, яким ви його пам’ятаєте, а не яким він був: Tahoma, темний, без рамки, крапковий спектр угорі й режим шторки в міні-макеті.

## dictionary- (словник)

dictionary-summary-ipadic = Японський словник, на якому ґрунтуються читання кандзі. Без нього кана й хангиль усе одно латинізуються, а китайське читається як піньїнь, але назва з кандзі пропускається
font-picker-default = Типовий
font-picker-search = Пошук шрифтів
status-report-indexed = проіндексовано: { $count }
status-report-unchanged = без змін: { $count }
status-report-untagged = без тегів: { $count }
status-report-removed = вилучено: { $count }
status-report-unreachable = недоступно тек: { $count }
status-report-stopped-early = зупинено достроково
status-report-updated = оновлено: { $count }
status-report-renamed = перейменовано: { $count }

## reason-
reason-no-connection = немає з'єднання
reason-not-utf8 = вміст не є коректним UTF-8
reason-cut-short = запит перервано: чекає команда
reason-bad-url = неправильна адреса
reason-unknown-scheme = адреса не http і не https
reason-too-many-redirects = забагато переспрямувань
reason-bad-status = не вдалося прочитати рядок стану відповіді
reason-bad-header = не вдалося прочитати заголовок відповіді
reason-http-error = помилка протоколу HTTP
reason-bad-proxy = неправильне налаштування проксі
reason-proxy-unreachable = проксі недоступний
reason-proxy-refused = проксі відхилив облікові дані
reason-host-not-found = ім'я вузла не знайдено
reason-connect-failed = не вдалося встановити з'єднання
reason-network-error = з'єднання обірвалося
reason-service-returned = сервіс відповів { $status }
reason-server-returned = сервер відповів { $status }
reason-no-trash = немає придатного кошика
reason-not-trashed = не вдалося перемістити в кошик
reason-not-appimage = zyv запущено не з AppImage
reason-no-data-folder = немає теки даних користувача для запису
reason-nothing-to-measure = вимірювати більше нічого
reason-nothing-to-analyze = аналізувати більше нічого
reason-nothing-to-romanize = романізувати більше нічого
reason-cancelled = скасовано
reason-server-error = сервер повернув помилку
reason-unrecognized-answer = відповідь не вдалося зрозуміти
reason-no-token = у відповіді немає токена
reason-no-session = у відповіді немає сеансу
reason-no-weights = ця модель не має ваг
reason-no-audiodb-key = немає ключа TheAudioDB
reason-no-acoustid-key = немає ключа застосунку AcoustID
reason-no-image = сервер не повернув зображення
reason-system-eacces = доступ заборонено
reason-system-eperm = операцію не дозволено
reason-system-enoent = немає такого файлу чи теки
reason-system-enospc = на диску немає місця
reason-system-edquot = перевищено дискову квоту
reason-system-erofs = диск лише для читання
reason-system-eexist = уже існує
reason-system-eisdir = це тека
reason-system-enotdir = частина шляху не є текою
reason-system-enotempty = тека не порожня
reason-system-eio = помилка введення-виведення
reason-system-ebusy = файл або пристрій зайнятий
reason-system-etxtbsy = файл використовується
reason-system-exdev = розташовано в іншій файловій системі
reason-system-enametoolong = задовга назва
reason-system-eloop = забагато символічних посилань
reason-system-emfile = забагато відкритих файлів
reason-system-enomem = недостатньо пам'яті
reason-system-econnrefused = у з'єднанні відмовлено
reason-system-etimedout = час очікування з'єднання вичерпано
reason-system-ehostunreach = вузол недоступний
reason-system-enetunreach = мережа недоступна
reason-system-econnreset = з'єднання скинуто
reason-system-epipe = з'єднання закрито
