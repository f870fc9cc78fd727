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

## about-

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

## ago-

ago-just-now = щойно
ago-minutes = { $count } хв тому
ago-hours = { $count } год тому
ago-days = { $count } дн. тому
ago-weeks = { $count } тиж. тому
ago-years = { $count } р. тому

## align-

align-row = Вирівнювання
    .description = Куди зсувається вміст, коли панель має вільне місце

## arrange-

arrange-shown = Показані
    .description = Розміщені плашки в тому порядку, у якому вони показуються
arrange-hidden = Приховані
    .description = Нерозміщені плашки; перетягніть одну вгору, щоб показати її
arrange-add-row = Додати рядок

## art-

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
art-shadows = тінь
art-smooth-description = Плавно переходити до альбому замість стрибка
art-title = Карусель альбомів
art-vertical-layout = Вертикальний макет
art-preset-gallery = Галерея
art-preset-spotlight = Прожектор
art-preset-browse = Перегляд
art-preset-jukebox = Музичний автомат

## artist-

artist-grid-clear-picked = Скинути вибраних виконавців
    .description = Скинути виконавців, вибраних у цій сітці
artist-grid-desaturate = Знебарвлювати під час відтворення
artist-grid-dim-while-playing = Притіняти під час відтворення
artist-grid-follow-description = Прокручувати до виконавця, що грає, щоразу, коли змінюється трек
artist-grid-group-mode = Одна плитка на
    .description = Виконавець альбому залишає гостей запису на плитці того, хто його випустив; виконавець треку виносить кожну участь на окрему плитку
artist-grid-pick-filters = Вибір фільтрує бібліотеку
    .description = Клацання по виконавцю звужує бібліотеку до цього виконавця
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

## autoeq-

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

## bake-

bake-window-title = zyv - Вбудовування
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

## biography-

biography-active-between = Активність: { $from }–{ $to }
biography-active-since = Активність від { $from }
biography-background = Тло
    .description = Показувати фото виконавця блідо за текстом
biography-background-opacity = Непрозорість тла
    .description = Наскільки виразно видно фонове фото
biography-cycle = Змінювати фото в шапці
    .description = Гортати фото виконавця в шапці
biography-cycle-interval = Інтервал зміни
    .description = Скільки кожне фото шапки тримається до наступного
biography-fill-width = На всю ширину
    .description = Розтягувати фото шапки на всю ширину панелі
biography-flag = Прапор країни
    .description = Показувати прапор країни виконавця
biography-from-lastfm = З Last.fm
biography-header-banner = Смуга-банер
    .description = Показувати фото шапки тонкою смугою
biography-header-blur = Вписати з розмитим тлом
    .description = Вписати все фото в шапку, а решту заповнити його розмитою копією
biography-header-fanart = Фан-арт
    .description = Віддавати перевагу широкому фан-арту для шапки
biography-header-height = Висота шапки
    .description = Наскільки висока шапка
biography-header-image = Фото в шапці
    .description = Показувати фото виконавця вгорі
biography-header-overlay = Назва на шапці
    .description = Писати ім’я виконавця поверх фото шапки
biography-keep-aspect = Зберігати пропорції
    .description = Зберігати власні пропорції фото шапки
biography-listeners-count =
    { $count ->
        [one] { $count } слухач
        [few] { $count } слухачі
        [many] { $count } слухачів
       *[other] { $count } слухача
    }
biography-looking-up = Пошук: { $name }
biography-name-source = Ім’я з
    .description = Який тег називає виконавця, чия біографія показується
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
    .description = Показувати, звідки виконавець і в які роки був активний
biography-refresh = Оновити біографію
biography-seconds = { $count } с
biography-similar-artists = Схожі виконавці
    .description = Перелічувати виконавців, схожих на цього
biography-similar-heading = Схожі
biography-stats = Статистика
    .description = Показувати кількість слухачів і прослуховувань виконавця
biography-tags = Теги
    .description = Показувати теги, якими слухачі позначили виконавця
biography-title = Біографія
biography-top-tracks = Популярні треки
    .description = Перелічувати найчастіше прослухані треки виконавця
biography-top-tracks-count = Кількість треків
biography-top-tracks-heading = Популярні треки
biography-preset-reader = Читач
biography-preset-poster = Постер
biography-preset-discover = Відкриття
biography-preset-compact = Компактно

## bookmark-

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

## bookmarks-

bookmarks-title = Закладки
bookmarks-empty = Закладок ще немає. Натисніть M під час відтворення треку, щоб поставити закладку, або Shift+M, щоб дати їй назву.

## button-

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
button-state-milkdrop-backdrop = Тло MilkDrop
button-state-milkdrop-backdrop-on = Увімк.
button-state-milkdrop-backdrop-off = Вимк.
button-state-milkdrop-hard-cuts = Різкі переходи MilkDrop
button-state-milkdrop-hard-cuts-on = Увімк.
button-state-milkdrop-hard-cuts-off = Вимк.
button-state-milkdrop-lock = Фіксація пресету MilkDrop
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
button-editor-color = Колір
button-editor-tip = Підказка
button-editor-tip-placeholder = Що показує підказка при наведенні

## choice-

choice-both = Обидва
choice-dim = Притінити
choice-hide = Сховати

## columns-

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

## composite-

composite-add-panel = Додати панель
composite-host-settings = Налаштування: { $host }
composite-move-left = Посунути ліворуч
composite-move-right = Посунути праворуч
composite-remove = Прибрати
composite-replace = Замінити

## console-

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

## content-

content-filter = Фільтр
content-no-track = Немає треку
content-total-genres = Жанри
content-total-time = Загальний час
