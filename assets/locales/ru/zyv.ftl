### Тексты zyv на русском языке (ru). Этот ресурс повторяет исходный (en-CA)
### ключ в ключ и в том же порядке.
###
### Глоссарий: одно слово на одно понятие во всём ресурсе.
###   track = трек · album = альбом · artist = исполнитель · queue = очередь
###   playlist = плейлист · panel = панель · workspace = рабочая область
###   layout = макет · shader = шейдер · preset = пресет
###   pass = проход (анализа) · scrobble = скроббл, скробблинг
###   listen = прослушивание · library = медиатека · tag = тег · cover = обложка
###   folder = папка · file = файл · settings = настройки · bookmark = закладка
###   favourite = избранное · chip = плашка · tile = плитка
###   seek bar = полоса перемотки · tooltip = подсказка · source = источник
###   signal = сигнал · route = маршрут
###   Названия форматов, протоколов и сервисов (FLAC, ReplayGain, MPRIS,
###   Last.fm, Subsonic, Milkdrop, WGSL) не переводятся. Существительные после
###   чисел согласуются через выбор по формам one, few, many и other.

## about- — О программе

about-check-failed = Не удалось связаться с GitHub
about-check-for-updates = Проверить обновления
about-checking = Проверка...
about-download = Скачать
about-downloading = Загрузка... { $percent } %
about-get-it = Получить
about-license-lead = Лицензия:
about-notice-lead = Уведомления третьих сторон:
about-release-notes = Примечания к выпуску
about-restart-now = Перезапустить
about-up-to-date = У вас последняя версия
about-update-failed = Не удалось обновиться: { $error }
about-version = Версия { $version }
about-version-available = Доступна версия { $version }
about-version-ready = Версия { $version } готова
about-window-title = zyv - О программе
about-copyright = Авторские права

## ago- — Сколько времени прошло

ago-just-now = только что
ago-minutes = { $count } мин назад
ago-hours = { $count } ч назад
ago-days = { $count } дн. назад
ago-weeks = { $count } нед. назад
ago-years = { $count } г. назад

## align- — Выравнивание

align-row = Выравнивание
    .description = Куда сдвигается содержимое, когда у панели остаётся свободное место

## arrange- — Расстановка плашек

arrange-shown = Показаны
    .description = Расставленные плашки в том порядке, в котором они показываются
arrange-hidden = Скрыты
    .description = Нерасставленные плашки; перетащите одну наверх, чтобы показать её
arrange-add-row = Добавить ряд

## art- — Карусель обложек

art-always = Держать обложки отодвинутыми, даже когда ничего не играет; целиком видна только обложка под указателем
art-convert = Преобразовать...
    .description = Преобразовать выбранные треки в другой формат
art-covers-section = Обложки
art-desaturate = Делать серыми все обложки, кроме обложки играющего альбома; при наведении обложка снова становится цветной
art-dim-while-playing = Приглушать все обложки, кроме обложки играющего альбома; при наведении обложка снова светится
art-disc-style = Вид диска
art-edit-tags = Изменить теги...
    .description = Открыть редактор тегов для выбранных треков
art-fill-panel = Заполнить панель
art-follow-description = Прокручивать к играющему альбому при каждой смене трека
art-glow = Свечение
art-label-position = Положение подписи
art-letter-rail = Полоса букв
art-layout-section = Макет
art-perspective = Перспектива
art-recede = Отступ вглубь
art-spacing = Интервал
art-stride = Шаг
art-visible = Видимые обложки
art-tilt = Наклон
art-reflections = Отражения
art-resume-description = Возвращаться к играющему альбому, когда вы перестали листать
art-shadows = Тени
art-smooth-description = Плавно переезжать к альбому, а не перескакивать
art-title = Карусель альбомов
art-vertical-layout = Вертикальный макет
art-preset-gallery = Галерея
art-preset-spotlight = Прожектор
art-preset-browse = Обзор
art-preset-jukebox = Музыкальный автомат

## artist- — Сетка исполнителей

artist-grid-clear-picked = Снять выбор исполнителей
    .description = Снять выбор исполнителей в этой сетке
artist-grid-desaturate = Обесцвечивать при воспроизведении
    .description = Делать серыми все плитки, кроме плитки играющего исполнителя; при наведении плитке возвращается цвет
artist-grid-dim-while-playing = Приглушать при воспроизведении
    .description = Приглушать все плитки, кроме плитки играющего исполнителя; при наведении плитка снова светлеет
artist-grid-follow-description = Прокручивать к играющему исполнителю при каждой смене трека
artist-grid-group-mode = Одна плитка на
    .description = Указанный исполнитель альбома оставляет гостей записи вместе с тем, кто её выпустил; исполнитель трека выносит каждое участие на отдельную плитку
artist-grid-pick-filters = Выбор фильтрует медиатеку
    .description = Щелчок по исполнителю сужает до него все панели, следующие общему поиску; если выключено, щелчок — просто выбор
artist-grid-play-artists =
    { $count ->
        [one] Воспроизвести { $count } исполнителя
        [few] Воспроизвести { $count } исполнителей
        [many] Воспроизвести { $count } исполнителей
       *[other] Воспроизвести { $count } исполнителя
    }
artist-grid-portraits = Портреты исполнителей
    .description = Показывать собственное фото каждого исполнителя: оно ищется один раз по имени и хранится на диске; если выключено, показывается обложка первого альбома
artist-grid-resume-description = Возвращаться к играющему исполнителю, когда вы перестали листать
artist-grid-section-grouping = Группировка
    .description = Как исполнители группируются по плиткам
artist-grid-show-names = Показывать имена
    .description = Подписывать исполнителя под каждой плиткой, а не только при наведении
artist-grid-smooth-description = Плавно переезжать к исполнителю, а не перескакивать
artist-grid-tally =
    { $albums ->
        [one] { $albums } альбом, треков: { $tracks }
        [few] { $albums } альбома, треков: { $tracks }
        [many] { $albums } альбомов, треков: { $tracks }
       *[other] { $albums } альбома, треков: { $tracks }
    }
artist-grid-track-artist = Исполнитель трека
    .description = Отдельная плитка для каждого исполнителя трека
artist-grid-preset-spotlight = Прожектор
artist-grid-preset-compact = Компактно
artist-grid-preset-browse = Обзор
artist-grid-preset-shelf = Полка
artist-grid-preset-portraits = Портреты

## autoeq- — AutoEq

autoeq-window-title = AutoEq
autoeq-placeholder = Найти наушники или IEM (например, HD 600, AirPods, Zero)...
autoeq-search = Искать в AutoEq
autoeq-searching = Поиск...
autoeq-loading = Загрузка базы AutoEq...
autoeq-none = Нет профилей наушников по запросу «{ $text }»
autoeq-failed = Ошибка AutoEq: { $reason }
autoeq-apply = Применить
autoeq-applied = Применено
autoeq-import-file = Импортировать файл пресета
autoeq-save = Сохранить
autoeq-saved = Сохранено
    .description = Этот профиль сохранён на этом компьютере
autoeq-saved-info = Сохранено как «{ $name }»
autoeq-save-failed = Не удалось записать файл пресета
autoeq-applied-info = Применено: { $name } ({ $source })
autoeq-applied-info-preamp = Применено: { $name } ({ $source }), предусиление { $db } дБ
autoeq-imported-info = Импортировано: { $name }
autoeq-imported-info-preamp = Импортировано: { $name }, предусиление { $db } дБ
autoeq-read-failed = Не удалось открыть файл: { $reason }
autoeq-parse-failed = Не удалось прочитать профиль: { $reason }
autoeq-import-untitled = Свой

## bake- — Встраивание метаданных

bake-window-title = zyv - Встроить сохранённые метаданные
bake-title = Встроить сохранённые метаданные
bake-intro = Записывает сохранённые метаданные в сами файлы, чтобы их видел и другой плеер. Ничего не пересчитывается.
bake-formats = Только MP3 и FLAC; прочие форматы и треки CUE пропускаются
bake-source-lyrics = Тексты песен
bake-source-gain = ReplayGain
bake-source-acoustic = Акустические описания
bake-detail-nothing = нечего встраивать
bake-detail-only-skipped = нечего записывать, пропущено: { $skipped }
bake-detail-writes =
    { $count ->
        [one] { $count } файл к записи
        [few] { $count } файла к записи
        [many] { $count } файлов к записи
       *[other] { $count } файла к записи
    }
bake-detail-writes-skipped =
    { $count ->
        [one] { $count } файл к записи, пропущено: { $skipped }
        [few] { $count } файла к записи, пропущено: { $skipped }
        [many] { $count } файлов к записи, пропущено: { $skipped }
       *[other] { $count } файла к записи, пропущено: { $skipped }
    }
bake-error-read = Не удалось прочитать медиатеку: { $error }
bake-survey-counting = Просмотр медиатеки...
bake-survey-progress = Чтение тегов: { $done } из { $total }
bake-nothing-to-embed = Встраивать нечего: в файлах уже есть всё, что сохранил zyv
bake-rewrites =
    { $count ->
        [one] Будет перезаписан { $count } файл
        [few] Будут перезаписаны { $count } файла
        [many] Будут перезаписаны { $count } файлов
       *[other] Будут перезаписаны { $count } файла
    }
bake-hint-before = Нажмите
bake-hint-key = Enter
bake-hint-after = для встраивания
bake-embed = Встроить
bake-cancel = Отмена
bake-summary-files =
    { $count ->
        [one] { $count } файл
        [few] { $count } файла
        [many] { $count } файлов
       *[other] { $count } файла
    }
bake-summary-updated = Обновлено: { $files }
bake-summary-stopped = Остановлено, обновлено: { $files }
bake-summary-skipped = , пропущено: { $count }
bake-summary-failed = , с ошибкой: { $count }

## biography- — Биография

biography-active-between = Активность: { $from }–{ $to }
biography-active-since = Активность с { $from }
biography-background = Фон
    .description = Фан-арт исполнителя за текстом, приглушённый и угасающий книзу
biography-background-opacity = Непрозрачность фона
    .description = Насколько сильно фан-арт проступает за текстом
biography-cycle = Смена изображений в шапке
    .description = Перебирать баннер и фан-арты исполнителя в шапке с плавной сменой и листать их вручную стрелками, появляющимися при наведении
biography-cycle-interval = Интервал смены
    .description = Сколько держится каждое изображение шапки, прежде чем проявится следующее
biography-fill-width = На всю ширину
    .description = Позволить высокой шапке занять всю ширину, а не оставаться ограниченной и по центру
biography-flag = Флаг страны
    .description = Показывать страну флагом, а не двухбуквенным кодом
biography-from-lastfm = С Last.fm
biography-header-banner = Узкая полоса
    .description = Широкая полоса с логотипом исполнителя из TheAudioDB, в шапке
biography-header-blur = Вписать с размытым фоном
    .description = Без пропорций вписать всё изображение в полосу поверх его размытой копии, а не обрезать
biography-header-fanart = Фан-арт
    .description = Фан-арты исполнителя 16:9 из TheAudioDB, в шапке
biography-header-height = Высота шапки
    .description = Высота полосы шапки в px и предел для шапки в собственных пропорциях
biography-header-image = Изображение в шапке
    .description = Широкий баннер исполнителя вверху или портрет, если баннера нет
biography-header-overlay = Название на шапке
    .description = Накладывать имя, происхождение и годы на низ изображения шапки, а не под ним
biography-keep-aspect = Сохранять пропорции
    .description = Показывать шапку в её собственных пропорциях, а не обрезать по полосе
biography-listeners-count =
    { $count ->
        [one] { $count } слушатель
        [few] { $count } слушателя
        [many] { $count } слушателей
       *[other] { $count } слушателя
    }
biography-load-failed = Не удалось загрузить { $name }: { $reason }
biography-looking-up = Поиск: { $name }
biography-name-source = Имя из
    .description = Какой тег называет исполнителя: исполнитель самого трека или исполнитель альбома для сборника или записи с множеством гостей
biography-no-artist-tag = Нет тега исполнителя
    .description = Показывается, когда у играющего трека нет тега исполнителя
biography-no-text = Биографии пока нет
biography-not-found = Ничего не найдено: { $name }
biography-plays-count =
    { $count ->
        [one] { $count } прослушивание
        [few] { $count } прослушивания
        [many] { $count } прослушиваний
       *[other] { $count } прослушивания
    }
biography-profile = Откуда и годы
    .description = Код страны и годы активности из TheAudioDB
biography-refresh = Обновить биографию
biography-seconds = { $count } с
biography-similar-artists = Похожие исполнители
    .description = Похожие исполнители по данным прослушиваний, плашками: щелчок переводит карточку на одного из них, а значок поиска у тех, что есть в медиатеке, выбирает их в поиске
biography-similar-heading = Похожие
biography-stats = Статистика
    .description = Слушатели и прослушивания на Last.fm, под именем
biography-tags = Теги
    .description = Жанровые теги рядом плашек
biography-title = Биография
biography-top-tracks = Популярные треки
    .description = Самые прослушиваемые треки на Last.fm: щелчок играет те, что есть в медиатеке, а плюс ставит в очередь
biography-top-tracks-count = Число треков
    .description = Сколько популярных треков показывать
biography-top-tracks-heading = Популярные треки
biography-preset-reader = Чтение
biography-preset-poster = Постер
biography-preset-discover = Открытия
biography-preset-compact = Компактно

## bookmark- — Закладки

bookmark-new-title = Новая закладка
bookmark-edit-title = Изменить закладку
bookmark-window-title = zyv - { $verb }
bookmark-name = Название
bookmark-name-placeholder = Необязательно; без названия показывается время
bookmark-position = На { $time }
bookmark-color = Цвет
    .description = Цвет отметки закладки на полосе перемотки
bookmark-color-accent = Акцент темы
bookmark-color-custom = Свой...
bookmark-color-red = Красный
bookmark-color-orange = Оранжевый
bookmark-color-yellow = Жёлтый
bookmark-color-green = Зелёный
bookmark-color-teal = Бирюзовый
bookmark-color-blue = Синий
bookmark-color-purple = Фиолетовый
bookmark-color-pink = Розовый
bookmark-save = Сохранить
bookmark-hint-before = Нажмите
bookmark-hint-key = Enter
bookmark-hint-after = для сохранения
bookmark-menu-play = Играть отсюда
    .description = Воспроизвести трек с этой закладки
bookmark-menu-rename = Переименовать...
bookmark-menu-color = Цвет
bookmark-menu-move = Перенести на позицию
bookmark-menu-remove = Удалить
bookmark-menu-remove-many =
    { $count ->
        [one] Удалить { $count } закладку
        [few] Удалить { $count } закладки
        [many] Удалить { $count } закладок
       *[other] Удалить { $count } закладки
    }

## bookmarks- — Список закладок

bookmarks-title = Закладки
bookmarks-empty = Закладок пока нет. Нажмите M во время трека, чтобы поставить закладку, или Shift+M, чтобы дать ей название.

## button- — Кнопки и их состояния

button-state-playback = Воспроизведение
button-state-playback-playing = Играет
button-state-playback-paused = Пауза
button-state-repeat = Повтор
button-state-repeat-off = Выкл.
button-state-repeat-all = Очередь
button-state-repeat-one = Трек
button-state-shuffle = Порядок перемешивания
button-state-shuffle-random = Случайный
button-state-shuffle-similar = Похожие
button-state-shuffling = Перемешивание
button-state-shuffling-on = Вкл.
button-state-shuffling-off = Выкл.
button-state-mute = Без звука
button-state-mute-muted = Звук выключен
button-state-mute-unmuted = Звук включён
button-state-stop-after = Стоп после трека
button-state-stop-after-armed = Взведено
button-state-stop-after-off = Выкл.
button-state-ab-repeat = Повтор A-B
button-state-ab-repeat-off = Нет отметок
button-state-ab-repeat-a-set = Отмечено A
button-state-ab-repeat-looping = Повторяется
button-state-continuation = Продолжать игру
button-state-continuation-off = Выкл.
button-state-continuation-continue = Дальше по списку
button-state-continuation-weighted = Сначала неслушанное
button-state-stop = Стоп
button-state-stop-active = Что-то загружено
button-state-stop-idle = Ничего не загружено
button-state-crossfade = Плавный переход
button-state-crossfade-off = Выкл.
button-state-crossfade-on = Вкл.
button-state-crossfade-albums = Переход внутри альбомов
button-state-crossfade-albums-off = Выкл.
button-state-crossfade-albums-on = Вкл.
button-state-sleep = Таймер сна
button-state-sleep-armed = Взведён
button-state-sleep-off = Выкл.
button-state-eq = Эквалайзер
button-state-eq-on = Вкл.
button-state-eq-off = Выкл.
button-state-exclusive-output = Монопольный вывод
button-state-exclusive-output-on = Вкл.
button-state-exclusive-output-off = Выкл.
button-state-replaygain = ReplayGain
button-state-replaygain-off = Выкл.
button-state-replaygain-track = Трек
button-state-replaygain-album = Альбом
button-state-theme = Тема
button-state-theme-dark = Тёмная
button-state-theme-light = Светлая
button-state-design-mode = Режим дизайна
button-state-design-mode-on = Вкл.
button-state-design-mode-off = Выкл.
button-state-resize-lock = Блокировка размера панелей
button-state-resize-lock-locked = Заблокировано
button-state-resize-lock-unlocked = Разблокировано
button-state-menubar = Строка меню
button-state-menubar-shown = Показана
button-state-menubar-hidden = Скрыта
button-state-decorations = Рамки системы
button-state-decorations-on = Вкл.
button-state-decorations-off = Выкл.
button-state-art-theming = Тема по песне
button-state-art-theming-on = Вкл.
button-state-art-theming-off = Выкл.
button-state-quit-to-tray = Оставаться в трее
button-state-quit-to-tray-on = Вкл.
button-state-quit-to-tray-off = Выкл.
button-state-seams = Швы панелей
button-state-seams-on = Вкл.
button-state-seams-off = Выкл.
button-state-readings = Чтения имён
button-state-readings-on = Вкл.
button-state-readings-off = Выкл.
button-state-scrobbling = Скробблинг
button-state-scrobbling-on = Вкл.
button-state-scrobbling-off = Выкл.
button-state-discord = Статус в Discord
button-state-discord-on = Вкл.
button-state-discord-off = Выкл.
button-state-broadcast = Поток Icecast
button-state-broadcast-on = Вкл.
button-state-broadcast-off = Выкл.
button-state-capture = Захват песен
button-state-capture-on = Вкл.
button-state-capture-off = Выкл.
button-state-favourite = Избранное
button-state-favourite-on = В избранном
button-state-favourite-half = В избранном с одной стороны
button-state-favourite-off = Не в избранном
button-state-favourite-none = Нечего отмечать
button-state-mini = Мини-макет
button-state-mini-mini = Мини
button-state-mini-primary = Основной
button-state-watch-folders = Следить за папками
button-state-watch-folders-on = Вкл.
button-state-watch-folders-off = Выкл.
button-state-post-shader = Шейдер поверх
button-state-post-shader-on = Вкл.
button-state-post-shader-off = Выкл.
button-state-backdrop-shader = Фоновый шейдер
button-state-backdrop-shader-on = Вкл.
button-state-backdrop-shader-off = Выкл.
button-state-backdrop-all-windows = Фон во всех окнах
button-state-backdrop-all-windows-on = Вкл.
button-state-backdrop-all-windows-off = Выкл.
button-state-milkdrop-backdrop = Фон Milkdrop
button-state-milkdrop-backdrop-on = Вкл.
button-state-milkdrop-backdrop-off = Выкл.
button-state-milkdrop-hard-cuts = Резкие смены Milkdrop
button-state-milkdrop-hard-cuts-on = Вкл.
button-state-milkdrop-hard-cuts-off = Выкл.
button-state-milkdrop-lock = Фиксация пресета Milkdrop
button-state-milkdrop-lock-locked = Зафиксирован
button-state-milkdrop-lock-unlocked = Не зафиксирован
button-editor-section-buttons = Кнопки
button-editor-section-layout = Макет
    .description = Кнопки на полосе по порядку. Каждая кнопка сначала лежит в лотке ниже; если перетащить кнопку обратно вниз, она уйдёт с полосы, но не удалится.
button-editor-add = Добавить кнопку
button-editor-empty = Кнопок пока нет. Добавьте кнопку и выберите, что она делает.
button-editor-unnamed = Без команды
button-editor-action = Команда
    .description = Что делает щелчок по этой кнопке.
button-editor-action-none = Выберите команду
button-editor-action-search = Поиск команд
button-editor-action-empty = Ничего не найдено
button-editor-state = Следит за
    .description = Состояние плеера, за которым следят значок, цвет и подсказка этой кнопки.
button-editor-state-none = Ничего
button-editor-case-always = Всегда
button-editor-preview = Предпросмотр
button-editor-icon = Значок
button-editor-icon-none = Нет
button-editor-icon-search = Поиск значков
button-editor-color = Цвет
button-editor-tip = Подсказка
button-editor-tip-placeholder = Что показывается при наведении

## choice- — Общие варианты

choice-both = Оба
choice-dim = Приглушить
choice-hide = Скрыть

## columns- — Столбцы треков

columns-album-artist-sort = Сортировка исп. альбома
columns-album-sort = Сортировка альбома
columns-artist-sort = Сортировка исполнителя
columns-bits = Биты
columns-bpm = BPM
columns-codec = Кодек
columns-cover = Обложка
columns-fav = Избр.
columns-gain = Усиление
columns-kbps = кбит/с
columns-khz = кГц
columns-name = Название
columns-number = Номер
columns-scanned = Просканирован
columns-similar = Похожие
columns-source = Источник
columns-title-sort = Сортировка названия

## composite- — Составные панели

composite-add-panel = Добавить панель
composite-host-settings = Настройки: { $host }
composite-move-left = Сдвинуть влево
composite-move-right = Сдвинуть вправо
composite-remove = Удалить
composite-replace = Заменить

## console- — Консоль

console-clear = Очистить
console-copy = Копировать
console-empty-filtered = На этих уровнях ничего нет
console-empty-none = В журнале пока пусто
console-filter-error = Ошибки
console-filter-info = Сведения
console-filter-warn = Предупреждения
console-follow = Следить
console-line-count =
    { $count ->
        [one] { $count } строка
        [few] { $count } строки
        [many] { $count } строк
       *[other] { $count } строки
    }
console-open-button = Открыть консоль
console-reveal = Показать
console-window-title = zyv - Консоль

## content- — Общее содержимое панелей

content-filter = Фильтр
content-no-track = Нет трека
content-total-genres = Жанры
content-total-time = Общее время

## convert- — Преобразование

convert-arg-names-file = «{ $token }» указывает файл; место назначения задают папка и шаблон
convert-section-output = Вывод
convert-section-preview = Предпросмотр
convert-arg-not-flag-or-value = «{ $token }» — не ключ и не значение ключа
convert-check-wrote-nothing = ffmpeg завершился без ошибок, но ничего не записал
convert-custom-ext-empty = Расширение выбирает контейнер, поэтому оно обязательно
convert-custom-ext-invalid = «{ $ext }» — не имя контейнера; только буквы и цифры, без точки
convert-dialog-browse = Обзор...
convert-dialog-check-passed = ffmpeg закодировал с этими аргументами миг тишины, значит, они работают
convert-dialog-check-waiting = Проверка в ffmpeg, когда вы закончите ввод
convert-dialog-checking = Проверка в ffmpeg...
convert-dialog-choose-folder = Выберите папку для записи
convert-dialog-convert-button = Преобразовать
convert-dialog-custom-label = Свой
convert-dialog-custom-menu-item = Свой...
convert-dialog-custom-note = Аргументы делятся по пробелам, кавычки не поддерживаются; встроенные изображения для своих форматов не копируются
convert-dialog-format-not-ready = Введённый формат ещё не прошёл проверку ffmpeg
convert-dialog-label-extension = расширение
convert-dialog-label-format = формат
convert-dialog-label-into = в
convert-dialog-label-named = с именем
convert-dialog-mirror = Повторять папки медиатеки
convert-dialog-nothing-to-convert = Нечего преобразовывать: все строки пропускаются
convert-dialog-pattern-help = / создаёт папку, расширение задаёт формат
convert-dialog-pick-folder = Выберите папку для записи
convert-dialog-span-note = Вырезано из образа CUE и размечено тегами из медиатеки: { $count }
convert-dialog-will-convert = Будет преобразовано { $count } из { $total }
convert-dialog-window-title = zyv - Преобразование
convert-ffmpeg-silent-failure = ffmpeg завершился с ошибкой, не сообщив причину
convert-flag-attach = -attach читает собственный файл, а здесь это не разрешено
convert-flag-f = Контейнер выбирает расширение, поэтому -f задавать нельзя
convert-flag-i = На входе выбранный вами трек, поэтому -i задавать нельзя
convert-flag-n = -n и так добавляется к каждому запуску
convert-flag-y = Здесь ничего не перезаписывается, поэтому -y недоступен; существующее место назначения пропускается
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 кбит/с
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 кбит/с
convert-preset-wav = WAV
convert-skip-duplicate = этому имени соответствуют два трека
convert-skip-exists = уже есть
convert-summary-failed = , с ошибкой: { $count }
convert-summary-files =
    { $count ->
        [one] { $count } файл
        [few] { $count } файла
        [many] { $count } файлов
       *[other] { $count } файла
    }
convert-summary-line = { $files } → { $dest }
convert-summary-skipped = , пропущено: { $count }
convert-summary-stopped = Остановлено: { $files } → { $dest }
convert-version-answered = { $binary } запустился, но не сообщил версию

## cover- — Обложки

cover-art-back = Задняя
    .description = Показать заднюю обложку
cover-art-disc = Диск
    .description = Показать изображение диска
cover-art-front = Передняя
    .description = Показать переднюю обложку
cover-artwork = Изображение
    .description = Какое изображение показывать; если в файле такого нет, показывается передняя обложка
cover-disc-style = Вид диска
    .description = Оформить изображение как CD или как наклейку винила
cover-disc-off = Выкл.
cover-disc-cd = CD
    .description = Оформить изображение как CD
cover-disc-vinyl = Винил
    .description = Оформить изображение как наклейку винила
cover-editor-choose-image = Выбрать изображение
cover-editor-left-out = Пропущены, так как в их формат пока нельзя записывать изображения: { $names }
cover-editor-left-out-more = { $names } и ещё { $count }
    .description = Выбрать файл изображения для обложки
cover-editor-multiple = Разные
cover-editor-none = Нет
cover-editor-not-an-image = Этот файл — не изображение, которое zyv может встроить
cover-editor-not-decoded = Не удалось декодировать это изображение
cover-editor-reading = Чтение текущих изображений...
cover-editor-remove = Удалить
cover-editor-replace = Заменить
cover-editor-revert = Вернуть
cover-editor-save-errors =
    { $count ->
        [one] Ошибка в { $count } файле; { $error }
        [few] Ошибки в { $count } файлах; { $error }
        [many] Ошибки в { $count } файлах; { $error }
       *[other] Ошибки в { $count } файла; { $error }
    }
cover-editor-saving-progress = Сохранение { $done }/{ $total }...
cover-editor-search-online = Искать в интернете
cover-editor-slot-artist = Artist
cover-editor-section = Обложка
cover-editor-slot-back = Задняя обложка
cover-editor-slot-front = Передняя обложка
cover-editor-slot-media = Носитель
cover-editor-will-remove = Будет удалено
cover-editor-window-title = zyv - Редактор обложек
cover-matcher-blocked-fetching = Загрузка полного изображения...
cover-matcher-blocked-no-cover = Нет обложки для установки
cover-matcher-blocked-pick = Выберите обложку, чтобы установить её
cover-matcher-cover-count =
    { $count ->
        [one] { $count } обложка
        [few] { $count } обложки
        [many] { $count } обложек
       *[other] { $count } обложки
    }
cover-matcher-editor-closed = Редактор обложек закрыт
cover-matcher-no-covers = Обложки не найдены
cover-matcher-search-failed = Поиск не удался: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Установить обложку
cover-matcher-setting = Установка...
cover-matcher-tile-info = { $provider }  { $width } пикс.
cover-matcher-unsupported-format = Неподдерживаемый формат изображения
cover-matcher-window-title = zyv - Подбор обложек
cover-spin = Вращение
    .description = Вращать диск во время воспроизведения; действует для изображения диска или стиля диска
cover-spin-disc = Вращать диск
cover-spin-ramp = Разгон вращения
    .description = Сколько времени диск набирает полную скорость и сколько замедляется до остановки
cover-spin-speed = Скорость вращения
    .description = Полная скорость, в оборотах в минуту
cover-stretch = Растянуть
    .description = Заполнить панель, не сохраняя пропорции изображения
cover-stretch-to-fill = Растянуть на всю площадь
cover-title = Обложка
cover-preset-turntable = Проигрыватель
cover-preset-cd-player = CD-плеер
cover-preset-disc-scan = Сканирование диска
cover-preset-preview = Предпросмотр

## cue- — Отметки на полосе перемотки

cue-menu-insert = Поставить отметку здесь
cue-menu-bookmark = Добавить закладку здесь
cue-menu-remove = Удалить отметку

## directory- — Каталог радиостанций

directory-window-title = Каталог радиостанций
directory-placeholder = Найти станции на radio-browser.info
directory-search = Искать в каталоге
directory-add = Добавить
directory-add-play = Добавить и слушать
directory-added = В ваших станциях
directory-searching = Поиск на radio-browser.info...
directory-none = В каталоге нет совпадений с «{ $text }»
directory-failed = Каталог не ответил: { $reason }
directory-bitrate = { $kbps } кбит/с

## dock- — Вкладки и плитки

dock-empty-tab = Пустая вкладка
dock-unnamed = Без названия
dock-tiles = Плитки
dock-zoom-in = Увеличить
dock-zoom-out = Уменьшить
dock-collapse = Свернуть
dock-expand = Развернуть

## drawer- — Выдвижные панели

drawer-add-tooltip = Добавить выдвижную панель
drawer-answers = Реагирует на
    .description = Какой выбор открывает выдвижную панель: только в её основной панели или в любой панели вне её
drawer-dim = Затемнение
    .description = Насколько сильно затемняется основная панель за открытой выдвижной
drawer-edge = Край
    .description = Край, к которому примыкает выдвижная панель и из-за которого она выезжает
drawer-edge-bottom = Снизу
drawer-edge-top = Сверху
drawer-handle = Ручка
    .description = Показывать ручку на краю панели. Если она скрыта, выдвижной панели не видно до выбора, а затем ручка остаётся, пока выбор держится, — так свернувшуюся панель можно снова вытянуть
drawer-open-on = Открывать при
    .description = Указатель на ручке всегда открывает выдвижную панель; «Выбор» добавляет выбор в основной панели
drawer-pin-open = Закрепить открытой
drawer-reveal = Выдвижение
    .description = Какую часть панели закрывает открытая выдвижная
drawer-scope-elsewhere = В других местах
drawer-scope-main = Основная панель
drawer-title = Выдвижная панель
drawer-trigger-hover = Наведение
drawer-trigger-selection = Выбор

## duplicates- — Дубликаты

duplicates-auto-select = Автовыбор
duplicates-check-to-trash = Отметьте копии, чтобы отправить их в корзину
duplicates-copy-count =
    { $count ->
        [one] { $count } копия
        [few] { $count } копии
        [many] { $count } копий
       *[other] { $count } копии
    }
duplicates-different-albums = разные альбомы
duplicates-filter-placeholder = Фильтр по названию, исполнителю или папке
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } группа, лишних копий: { $extras }
        [few] { $groups } группы, лишних копий: { $extras }
        [many] { $groups } групп, лишних копий: { $extras }
       *[other] { $groups } группы, лишних копий: { $extras }
    }
duplicates-library-loading = Медиатека ещё загружается; попробуйте чуть позже.
duplicates-no-duplicates = Дубликаты не найдены.
duplicates-no-filter-matches = Нет групп, подходящих под фильтр.
duplicates-policy-newest = Оставить новейшую
duplicates-policy-oldest = Оставить старейшую
duplicates-policy-quality = Оставить лучшую по качеству
duplicates-scan-hint = Найти в медиатеке треки, которые встречаются больше одного раза.
duplicates-select-none = Снять выбор
duplicates-selected-count = Выбрано: { $count }
duplicates-trash-button =
    { $count ->
        [0] В корзину
        [one] В корзину ({ $count })
        [few] В корзину ({ $count })
        [many] В корзину ({ $count })
       *[other] В корзину ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] В корзину перемещён { $count } файл
        [few] В корзину перемещены { $count } файла
        [many] В корзину перемещено { $count } файлов
       *[other] В корзину перемещено { $count } файла
    }
duplicates-trash-result-failed = В корзину: { $count }, с ошибкой: { $failed }
duplicates-trashing = Отправка в корзину { $done }/{ $total }...
duplicates-window-title = zyv - Дубликаты
duplicates-scanning = Поиск...

## eq- — Эквалайзер

eq-analyzer-bars = Столбцы
eq-analyzer-off = Без анализатора
eq-analyzer-wave = Волна
eq-band-badge = Метка полосы
eq-band-label = Полоса { $number }
eq-click-nothing = Ничего
    .description = Щелчок по виджету ничего не делает
eq-click-open = Открыть
eq-click-section = Щелчок
eq-click-toggle = Переключить
eq-autoeq = AutoEq
eq-convolver-spatial = Пространство
eq-convolver-profile-label = Профиль
eq-convolver-no-file = ИХ не загружена (встроенный кроссфид)
eq-convolver-load = Загрузить ИХ...
eq-convolver-clear = Очистить
eq-convolver-mode-label = Режим
eq-convolver-mode-virtual-stereo = Виртуальное стерео
eq-convolver-mode-surround-71 = Объёмный 7.1
eq-convolver-wet-label = Доля обработки
eq-convolver-width-label = Ширина
eq-convolver-crossfeed-label = Кроссфид
eq-convolver-gain-label = Усиление
eq-convolver-speakers-title = Уровни колонок
eq-convolver-reset = Сбросить
eq-convolver-fl = Пер. Л
    .description = Передняя левая колонка
eq-convolver-fr = Пер. П
eq-convolver-fc = Центр
eq-convolver-sl = Бок. Л
eq-convolver-sr = Бок. П
eq-convolver-bl = Тыл. Л
eq-convolver-br = Тыл. П
eq-convolver-layout-hesuvi = HeSuVi HRIR, 14 каналов
eq-convolver-layout-true-stereo = Истинное стерео (4 канала)
eq-convolver-layout-stereo = Стерео (2 канала)
eq-convolver-layout-mono = Моно (1 канал)
eq-convolver-layout-generic = Многоканальная ИХ
eq-convolver-error-load = Не удалось загрузить импульсную характеристику: { $reason }
eq-flatten = Выровнять
eq-freq-label = Частота
eq-gain-label = Усиление
eq-heading = Эквалайзер
eq-help-text = Перетащите полосу, чтобы сдвинуть её, и прокрутите колесо над ней, чтобы расширить или сузить. Обработка идёт с опережением буфера звуковой карты, поэтому, пока это окно открыто, изменение доходит до колонок примерно за 120 мс.
eq-hint-off = Щёлкните, чтобы выключить
eq-hint-on = Щёлкните, чтобы включить
eq-hint-open = Щёлкните, чтобы открыть эквалайзер
eq-open = Открыть эквалайзер
eq-preset-export = Экспорт
eq-preset-export-default = Эквалайзер
eq-preset-name = Название пресета
eq-preset-save = Сохранить пресет
eq-presets = Пресеты
eq-readout-curve = Кривая
eq-readout-icon = Значок
eq-readout-section = Индикатор
eq-reset-bands = Сбросить полосы
eq-shape-active =
    { $count ->
        [one] Изменена { $count } полоса, пик { $peak } дБ
        [few] Изменены { $count } полосы, пик { $peak } дБ
        [many] Изменено { $count } полос, пик { $peak } дБ
       *[other] Изменено { $count } полосы, пик { $peak } дБ
    }
eq-shape-flat = Ровно, все полосы на 0 дБ
eq-spatial-on = Пространство включено
eq-status-off = Эквалайзер выключен
eq-status-on = Эквалайзер включён
eq-title = Виджет эквалайзера
eq-widget-section = Виджет
eq-width-label = Ширина
eq-window-title = zyv - Эквалайзер

## file-chooser- (выбор файла)

file-chooser-open = Открыть
file-chooser-save = Сохранить
file-chooser-file-name = Имя файла
file-chooser-filter = Фильтр
file-chooser-folder = Папка
file-chooser-no-such-folder = { $path } — не папка
file-chooser-playlists = Плейлисты
file-chooser-images = Изображения
file-chooser-shaders = Шейдеры
file-chooser-all-files = Все файлы
file-chooser-replace-question = «{ $name }» уже существует. Заменить?
file-chooser-replace = Заменить
file-chooser-save-as = Сохранить как

## filter- — Фильтры медиатеки

filter-field-artist = Исполнитель
filter-field-album-artist = Исполнитель альбома
filter-field-album = Альбом
filter-field-genre = Жанр
filter-field-source = Источник
filter-field-year = Год
filter-field-folder = Папка
filter-field-comment = Комментарий
filter-unknown = Неизвестно
filter-clear = Сбросить фильтр
filter-add-column = Добавить столбец
filter-add-column-tooltip = Добавить столбец
filter-all = Все
filter-clear-filters = Сбросить фильтры
filter-clear-selection = Снять выбор
filter-empty = Выберите поле, чтобы начать фильтрацию
filter-over-cap = Ещё { $count }; уточните поиском
filter-remove-column = Удалить столбец

## folder- — Дерево папок

folder-tree-clear-scope = Сбросить охват папки
folder-tree-collapse-all = Свернуть всё
folder-tree-collapse-branch = Свернуть ветвь
folder-tree-cover-art = Обложки
    .description = Показывать обложку вместо значка строки — у папок или песен
folder-tree-cover-folders = Папки
folder-tree-cover-songs = Песни
folder-tree-empty = В медиатеке нет папок
folder-tree-expand-branch = Развернуть ветвь
folder-tree-follow-description = Раскрывать дерево и прокручивать к играющему треку при каждой его смене
folder-tree-nonmatch-folders = Несовпадающие папки
    .description = Скрывать папки без совпадений или оставлять их приглушёнными
folder-tree-nonmatch-songs = Несовпадающие песни
    .description = В подходящей папке приглушать или скрывать остальные песни
folder-tree-play-folder = Воспроизвести папку
folder-tree-play-songs =
    { $count ->
        [1] Воспроизвести
        [one] Воспроизвести { $count } песню
        [few] Воспроизвести { $count } песни
        [many] Воспроизвести { $count } песен
       *[other] Воспроизвести { $count } песни
    }
folder-tree-resume-description = Возвращаться к играющему треку, когда вы перестали листать
folder-tree-scope-to-folder = Ограничить фильтр папкой
folder-tree-smooth-description = Плавно переезжать к треку, а не перескакивать
folder-tree-stripes-description = Подкрашивать каждую вторую строку, чтобы глубокое дерево легко читалось
folder-tree-title = Дерево
folder-tree-preset-covers = Обложки
folder-tree-preset-search = Поиск
folder-tree-preset-now-playing = Сейчас играет

## genre- — Сетка жанров

genre-face-mosaic = Мозаика
genre-face-tinted = Тонированная
genre-face-gradient = Градиент
genre-face-color = Цвет
genre-grid-clear-picked = Снять выбор жанров
genre-grid-desaturate = Обесцвечивать при воспроизведении
    .description = Делать серыми все плитки, кроме плитки играющего жанра; при наведении плитке возвращается цвет
genre-grid-dim-while-playing = Приглушать при воспроизведении
    .description = Приглушать все плитки, кроме плитки играющего жанра; при наведении плитка снова светлеет
genre-grid-follow-description = Прокручивать к играющему жанру при каждой смене трека
genre-grid-merge-many =
    { $count ->
        [one] Объединить { $count } жанр в «{ $target }»
        [few] Объединить { $count } жанра в «{ $target }»
        [many] Объединить { $count } жанров в «{ $target }»
       *[other] Объединить { $count } жанра в «{ $target }»
    }
genre-grid-merge-one = Объединить «{ $source }» в «{ $target }»
genre-grid-pick-filters = Выбор фильтрует медиатеку
    .description = Щелчок по жанру сужает до него все панели, следующие общему поиску; если выключено, щелчок — просто выбор
genre-grid-play-genres =
    { $count ->
        [one] Воспроизвести { $count } жанр
        [few] Воспроизвести { $count } жанра
        [many] Воспроизвести { $count } жанров
       *[other] Воспроизвести { $count } жанра
    }
genre-grid-resume-description = Возвращаться к играющему жанру, когда вы перестали листать
genre-grid-show-names = Показывать названия
    .description = Подписывать жанр под каждой плиткой, а не только при наведении
genre-grid-smooth-description = Плавно переезжать к жанру, а не перескакивать
genre-grid-tally =
    { $albums ->
        [one] { $albums } альбом, треков: { $tracks }
        [few] { $albums } альбома, треков: { $tracks }
        [many] { $albums } альбомов, треков: { $tracks }
       *[other] { $albums } альбома, треков: { $tracks }
    }
genre-grid-tile-face = Лицевая сторона плитки
    .description = Что показывает плитка: обложки альбомов жанра, обложки, окрашенные в цвет жанра, или однотонную карточку с названием
genre-grid-unmerge =
    { $count ->
        [one] Разъединить { $count } значение
        [few] Разъединить { $count } значения
        [many] Разъединить { $count } значений
       *[other] Разъединить { $count } значения
    }
genre-grid-preset-spotlight = Прожектор
genre-grid-preset-compact = Компактно
genre-grid-preset-browse = Обзор
genre-grid-preset-shelf = Полка
genre-grid-preset-cards = Карточки

## goto- — Переход к моменту

goto-placeholder = 1:23, 83 или 1:02:03
goto-nothing-playing = Ничего не играет
goto-start-a-track = Сначала включите трек, чтобы перейти к нужному моменту
goto-target = Перейти к { $time }
goto-unreadable = Это не время
goto-hint-before = Нажмите
goto-hint-key = Enter
goto-hint-after = для перехода

## grid- — Стена альбомов

grid-menu-scroll = Прокрутка
grid-menu-sort = Сортировка
grid-sort-artist = Исполнитель
grid-sort-album = Альбом
grid-sort-year = Год
grid-sort-added = Недавно добавленные
grid-sort-plays = Самые прослушиваемые
grid-letter-rail = Полоса букв
    .description = Начальные буквы вдоль края стены; щелчок переходит к первому альбому на эту букву
grid-vertical-scroll = Вертикальная прокрутка
grid-horizontal-scroll = Горизонтальная прокрутка
grid-jump-to-playing = К играющему
grid-library-empty = Медиатека пуста
grid-play-albums =
    { $count ->
        [one] Воспроизвести { $count } альбом
        [few] Воспроизвести { $count } альбома
        [many] Воспроизвести { $count } альбомов
       *[other] Воспроизвести { $count } альбома
    }
grid-vertical-layout = Вертикальный макет
    .description = Прокручивать стену вверх и вниз, ряды заполняют ширину; если выключено, стена прокручивается влево и вправо, столбцы заполняют высоту
grid-follow-description = Прокручивать к играющему альбому при каждой смене трека
grid-resume-description = Возвращаться к играющему альбому, когда вы перестали листать
grid-smooth-description = Плавно переезжать к альбому, а не перескакивать
grid-section-dimming = Приглушение
grid-section-tiles = Плитки
grid-dim-while-playing = Приглушать при воспроизведении
    .description = Приглушать все обложки, кроме обложки играющего альбома; при наведении плитка снова светлеет
grid-dim-amount = Сила приглушения
    .description = Насколько приглушаются остальные обложки; 100 % скрывает их
grid-desaturate = Обесцвечивать при воспроизведении
    .description = Делать серыми все обложки, кроме обложки играющего альбома; при наведении плитке возвращается цвет
grid-always = Всегда
    .description = Держать обложки приглушёнными, даже когда ничего не играет; полностью видна только плитка под указателем
grid-show-titles = Показывать названия
    .description = Подписывать альбом и исполнителя под каждой обложкой, а не только при наведении
grid-title-alignment = Выравнивание названия
    .description = Выравнивание подписей под обложками
grid-tile-size = Размер плитки
    .description = Наибольшая сторона плиток обложек; столбцы делят ширину панели поровну
grid-gap = Зазор
    .description = Промежуток между обложками; ноль ставит их вплотную
grid-art-rounding-description = Скруглять углы каждой обложки; 100 % — круг
grid-preset-spotlight = Прожектор
grid-preset-compact = Компактно
grid-preset-browse = Обзор
grid-preset-shelf = Полка
grid-preset-new-arrivals = Новинки

## group- — Групповые панели

group-panel-add-slot = Добавить ячейку
group-panel-move-down = Переместить вниз
group-panel-move-up = Переместить вверх
group-panel-remove-slot = Удалить ячейку
group-panel-split-side-by-side = Разделить по горизонтали
group-panel-split-stacked = Разделить по вертикали
group-panel-swap-panels = Поменять панели местами
group-panel-title = Группа

## head- — Шапка альбома

head-piece-artist = Исполнитель
head-piece-album = Альбом
head-piece-year = Год
head-piece-genre = Жанр
head-piece-quality = Качество
head-piece-tracks = Треки
head-piece-time = Время
head-piece-spacer = Отступ
head-piece-divider = Разделитель
head-piece-art = Обложка
    .description = Плитка с обложкой альбома
head-unknown = Неизвестно

## headers- — Заголовки групп

headers-off = Выкл.
headers-compact = Компактные
headers-expanded = Развёрнутые

## health- — Здоровье медиатеки

health-caption-art = { $albums } из { $total }, { $tracks }
health-caption-duplicates = { $groups } на { $tracks }
health-caption-formats = { $unwritable } из { $total }
health-caption-gaps = { $albums } из { $total }
health-caption-missing = Нет у { $missing } из { $total }
health-caption-sort = Исполнители альбомов: { $album_artists }, альбомы: { $albums }, названия: { $titles }
health-caption-split = С тегом: { $tagged }, измерено: { $measured }, нет: { $missing }
health-caption-split-refused = С тегом: { $tagged }, измерено: { $measured }, нет: { $missing }, без ритма: { $refused }
health-checks-menu = Учитываемые теги
health-click-opens = Щелчок открывает здоровье медиатеки
health-click-section = Щелчок
health-complete = Всё на месте
health-count-groups =
    { $count ->
        [one] { $count } группа
        [few] { $count } группы
        [many] { $count } групп
       *[other] { $count } группы
    }
health-desc-acoustic = Треки без акустического отпечатка: для них нельзя найти ничего похожего по звучанию.
health-desc-art = Альбомы без обложки — ни встроенной в файлы, ни лежащей рядом картинкой.
health-desc-duplicates = Группы треков с одинаковыми исполнителем и названием и почти одинаковой длительностью.
health-desc-gaps = Альбомы, в нумерации треков которых пропущен номер или у какого-то трека номера нет вовсе.
health-desc-genre = Треки, в файлах которых нет жанра.
health-desc-rating = Треки, которые вы ещё не оценили.
health-desc-replaygain = Треки без измерения громкости: они звучат громче или тише остальных.
health-desc-sort-names = Сколько имён имеют имя для сортировки — написание, определяющее их место в алфавитном порядке.
health-desc-tempo = Треки без темпа, по которому работают сортировка и подбор по BPM.
health-desc-writable = Треки в форматах, которые zyv читает, но в которые не может записать теги. Редкая фрагментированная структура MP4 тоже не даёт записать, и такие здесь не учитываются.
health-desc-year = Треки без года выпуска.
health-drill = Показать их
health-fix-analyze = Проанализировать недостающие
health-fix-duplicates = Открыть дубликаты
health-fix-genres = Проставить жанры
health-fix-measure = Измерить недостающие
health-fix-fill = Заполнить недостающее
health-measuring-art = Проверка обложек: { $done } из { $total }
health-measuring-duplicates = Сопоставление дубликатов
health-measuring-formats = Чтение форматов файлов
health-measuring-gaps = Проверка номеров треков
health-open = Открыть здоровье медиатеки
health-open-on-click = Открывать здоровье медиатеки щелчком
    .description = Щелчок по виджету открывает окно здоровья медиатеки с разбивкой охвата
health-overview-complete = Полностью размечено { $complete } из { $total }
health-overview-missing = Недостаёт: { $missing }
health-readout-section = Индикатор
health-running = Выполняется
health-section-audio = Звук
health-section-files = Файлы и структура
health-section-overview = Обзор
health-section-tags = Теги
health-show-percent = Показывать процент
    .description = Показывать охват рядом со значком; если выключено, остаётся только значок, а числа видны при наведении
health-tile-acoustic = Акустические векторы
health-tile-album = Альбом
health-tile-art = Обложки
health-tile-artist = Исполнитель
health-tile-duplicates = Дубликаты
health-tile-gaps = Пропуски в альбомах
health-tile-genre = Жанр
health-tile-rating = Оценка
health-tile-replaygain = ReplayGain
health-tile-sort-names = Имена для сортировки
health-tile-tempo = Темп
health-tile-writable = Не поддерживаются
health-tile-year = Год
health-tile-title = Название
health-tooltip-missing = Недостающие теги
health-waiting = Ожидание
health-widget-title = Виджет здоровья
health-window-title = zyv - Здоровье медиатеки

## hint- — Подсказки клавиш

hint-press = Нажмите
hint-key-enter = Enter

## history- — История

history-column-last-played = Последнее прослушивание
history-live-plays-file = Играет ваша собственная копия этой песни
history-live-plays-station = Играет станция; в вашей медиатеке нет копии этой песни
history-descending = По убыванию
    .description = Обратный порядок сортировки
history-empty-never = Все треки уже прослушаны
history-empty-recent = Прослушиваний пока нет
history-headings = Разбивать недавний список на серии по альбомам; «Развёрнутые» добавляют обложку и статистику
history-sort-browse = Порядок обзора
history-sort-date-added = Дата добавления
history-sort-menu = Сортировка
    .description = Как упорядочены ни разу не прослушанные треки
history-title = История
history-view-most = Самые прослушиваемые
history-view-never = Ни разу не прослушанные
history-view-recent = Недавно прослушанные
history-view-recent-short = Недавние
history-play-from = Играть из
history-unknown-row = Нет в вашей медиатеке; дважды щёлкните, чтобы воспроизвести через плагин
history-finding = Поиск «{ $title }» в { $source }...
history-not-found = В { $source } нет совпадений для «{ $title }»
history-find-failed = Не удалось выполнить поиск в { $source }: { $reason }
history-no-plugins = Ни один запущенный плагин не может найти эту песню
history-pick-plugin = Выберите плагин в пункте «Играть из» меню этой строки
history-view-row = Вид
    .description = Какой срез журнала прослушиваний показывает панель
history-preset-timeline = Хронология
history-preset-charts = Чарты
history-preset-discover = Открытия

## info- — Сведения о треке

info-item-track-no = № трека
info-item-title = Название
info-item-duration = Длительность
info-item-next = Следующий
info-item-queued = В очереди
info-item-output = Вывод
info-item-favourite = Избранное
info-item-rating = Оценка

## keymap- — Сочетания клавиш

keymap-close-window = Закрыть окно
keymap-decrease-font-size = Уменьшить шрифт
keymap-focus-search = Перейти к поиску
keymap-go-to-time = Перейти ко времени
    .description = Ввести момент времени и перейти к нему
keymap-step-backward = Шаг назад
keymap-step-forward = Шаг вперёд
keymap-group-browsing = Просмотр
keymap-group-editing = Правка
keymap-group-library = Медиатека
keymap-group-playback = Воспроизведение
keymap-group-view = Вид
keymap-group-windows = Окна
keymap-increase-font-size = Увеличить шрифт
keymap-key-backspace = Backspace
keymap-key-delete = Delete
keymap-key-down = Вниз
keymap-key-end = End
keymap-key-esc = Esc
keymap-key-home = Home
keymap-key-insert = Insert
keymap-key-left = Влево
keymap-key-page-down = Page Down
keymap-key-page-up = Page Up
keymap-key-right = Вправо
keymap-key-space = Пробел
keymap-key-tab = Tab
keymap-key-up = Вверх
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Shift
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Новое окно
keymap-next-track = Следующий трек
keymap-open-about = Открыть «О программе»
keymap-report-issue = Сообщить о проблеме
keymap-open-discussions = Открыть обсуждения
keymap-open-chat = Открыть чат
keymap-open-console = Консоль
    .description = Открыть консоль журнала
keymap-open-equalizer = Открыть эквалайзер
keymap-open-preset-picker = Открыть выбор пресетов
keymap-open-quick-play = Быстрое воспроизведение
    .description = Открыть поле поиска и воспроизведения поверх окна
keymap-open-settings = Открыть настройки
keymap-open-panel-settings = Настройки панели
    .description = Открыть окно настроек панели в фокусе
keymap-open-health = Открыть здоровье медиатеки
keymap-open-power-search = Расширенный поиск
    .description = Открыть окно поиска со своим запросом, чтобы поиск в нём не трогал рабочее пространство
keymap-open-stats = Открыть статистику
keymap-open-tasks = Задачи
keymap-open-welcome = Открыть приветствие
keymap-play-random = Случайный трек
keymap-play-similar = Похожие треки
keymap-previous-track = Предыдущий трек
keymap-quit = Выйти из zyv
keymap-reset-font-size = Сбросить размер шрифта
keymap-seek-backward = Перемотка назад
keymap-seek-forward = Перемотка вперёд
keymap-stamp-line = Отметить строку текста
    .description = Записать текущую позицию в редактируемую строку текста песни
keymap-ab-repeat = Задать повтор A-B
keymap-ab-clear = Сбросить повтор A-B
keymap-bookmark = Добавить закладку
    .description = Поставить закладку на позиции воспроизведения
keymap-bookmark-named = Добавить закладку с названием
    .description = Поставить закладку на позиции воспроизведения и назвать её
keymap-prev-bookmark = Предыдущая закладка
keymap-next-bookmark = Следующая закладка
keymap-cue = Отметка
    .description = Поставить метку сеанса в позиции воспроизведения. Метки живут до закрытия zyv
keymap-cue-prev = Предыдущая отметка
keymap-cue-next = Следующая отметка
keymap-cue-clear = Удалить отметку
keymap-stop-playback = Стоп
keymap-toggle-playback = Играть / пауза
keymap-toggle-post-shader = Шейдер поверх: вкл./выкл.
keymap-toggle-zoom = Развернуть группу панелей
    .description = Развернуть последнюю нажатую группу панелей на всю область или вернуться назад
keymap-type-ahead-next = Следующее совпадение при наборе
    .description = Перейти к следующей строке, совпадающей с набранным
keymap-type-ahead-prev = Предыдущее совпадение при наборе
    .description = Вернуться к предыдущему совпадению с набранным
keymap-next-tab = Следующая вкладка
    .description = Показать следующую вкладку группы панелей в фокусе
keymap-prev-tab = Предыдущая вкладка
    .description = Показать предыдущую вкладку группы панелей в фокусе
keymap-toggle-mute = Звук: вкл./выкл.
keymap-toggle-shuffle = Перемешивание: вкл./выкл.
keymap-cycle-shuffle-mode = Сменить режим перемешивания
keymap-cycle-loop = Сменить режим повтора
keymap-toggle-stop-after = Стоп после текущего: вкл./выкл.
keymap-toggle-continuation = Продолжать игру: вкл./выкл.
keymap-sleep-off = Выключить таймер сна
keymap-clear-queue = Очистить очередь
keymap-toggle-favourite = Избранное: добавить/убрать
keymap-rename-track = Переименовать трек
keymap-volume-up = Громче
keymap-volume-down = Тише
keymap-toggle-crossfade = Плавный переход: вкл./выкл.
keymap-toggle-crossfade-albums = Переход внутри альбомов: вкл./выкл.
keymap-cycle-replaygain-mode = Сменить режим ReplayGain
keymap-toggle-exclusive-output = Монопольный вывод: вкл./выкл.
keymap-toggle-eq = Эквалайзер: вкл./выкл.
keymap-flatten-eq = Выровнять эквалайзер
keymap-toggle-scrobbling = Скробблинг: вкл./выкл.
keymap-toggle-discord = Статус в Discord: вкл./выкл.
keymap-toggle-broadcast = Трансляция: вкл./выкл.
keymap-toggle-capture = Захват потока: вкл./выкл.
keymap-close-panel = Закрыть панель
    .description = Закрыть активную панель в группе панелей в фокусе
keymap-new-empty-window = Новое пустое окно
keymap-open-signals = Сигналы
    .description = Открыть окно сигналов, общий набор за маршрутами каждой панели
keymap-import-workspace = Импортировать рабочую область
keymap-save-layout = Сохранить макет
keymap-save-workspace = Сохранить рабочую область
keymap-toggle-quit-to-tray = Оставаться в трее: вкл./выкл.
keymap-toggle-design-mode = Режим дизайна: вкл./выкл.
    .description = Переключить, можно ли переставлять панели на месте
keymap-toggle-theme = Переключить светлую и тёмную тему
keymap-toggle-resize-lock = Блокировка размера панелей: вкл./выкл.
    .description = Переключить, можно ли менять размер панелей только в режиме дизайна
keymap-toggle-menubar = Строка меню: показать/скрыть
keymap-toggle-decorations = Рамки системы: вкл./выкл.
keymap-toggle-art-theming = Тема по песне: вкл./выкл.
keymap-toggle-seams = Швы панелей: вкл./выкл.
    .description = Показать или скрыть разделители между панелями
keymap-toggle-readings = Чтения: вкл./выкл.
keymap-toggle-watch-folders = Слежение за папками: вкл./выкл.
keymap-toggle-backdrop-shader = Фоновый шейдер: вкл./выкл.
keymap-toggle-backdrop-all-windows = Фон во всех окнах: вкл./выкл.
keymap-toggle-milkdrop-hard-cuts = Резкие смены Milkdrop: вкл./выкл.
keymap-random-milkdrop-preset = Случайный пресет Milkdrop
keymap-toggle-milkdrop-backdrop = Фон Milkdrop: вкл./выкл.
keymap-toggle-milkdrop-lock = Фиксация пресета Milkdrop: вкл./выкл.
keymap-toggle-mini = Мини-плеер: вкл./выкл.
keymap-rescan-library = Пересканировать медиатеку
keymap-abort-scan = Остановить сканирование
keymap-measure-replaygain = Измерить ReplayGain
keymap-analyze-tempo = Определить темп
keymap-build-acoustic = Описать звучание треков
keymap-fill-sort-names = Заполнить имена для сортировки
keymap-romanize-library = Латинизировать медиатеку
keymap-find-duplicates = Открыть поиск дубликатов по медиатеке
keymap-tag-genres = Проставить жанры
    .description = Открыть разметку жанров для треков без жанра

## lastfm- — Импорт из Last.fm

lastfm-import-matching = Сопоставление с медиатекой
lastfm-import-read =
    { $count ->
        [one] Прочитан { $count } любимый трек
        [few] Прочитано { $count } любимых трека
        [many] Прочитано { $count } любимых треков
       *[other] Прочитано { $count } любимого трека
    }
lastfm-import-stopped =
    { $count ->
        [one] Остановлено после { $count } любимого трека
        [few] Остановлено после { $count } любимых треков
        [many] Остановлено после { $count } любимых треков
       *[other] Остановлено после { $count } любимого трека
    }
lastfm-import-matched = , сопоставлено: { $count }
lastfm-import-added = , добавлено в избранное: { $count }
lastfm-import-unknown = , нет в медиатеке: { $count }
lastfm-import-plays-read =
    { $count ->
        [one] Прочитан { $count } трек с прослушиваниями
        [few] Прочитано { $count } трека с прослушиваниями
        [many] Прочитано { $count } треков с прослушиваниями
       *[other] Прочитано { $count } трека с прослушиваниями
    }
lastfm-import-plays-stopped =
    { $count ->
        [one] Остановлено после { $count } трека
        [few] Остановлено после { $count } треков
        [many] Остановлено после { $count } треков
       *[other] Остановлено после { $count } трека
    }
lastfm-import-plays-matched = , сопоставлено: { $count }
lastfm-import-plays-updated =
    { $count ->
        [one] , добавлено { $count } прослушивание
        [few] , добавлено { $count } прослушивания
        [many] , добавлено { $count } прослушиваний
       *[other] , добавлено { $count } прослушивания
    }
lastfm-import-history = Чтение истории скробблов
lastfm-import-plays-counts = Чтение числа прослушиваний
lastfm-import-plays-writing = Запись истории прослушиваний
lastfm-import-plays-dated = , с датой из Last.fm: { $count }
lastfm-import-plays-unknown = , для песен не из медиатеки: { $count }
lastfm-import-plays-stopped-history =
    { $count ->
        [one] Остановлено после { $count } скроббла
        [few] Остановлено после { $count } скробблов
        [many] Остановлено после { $count } скробблов
       *[other] Остановлено после { $count } скроббла
    }

## letter- — Полоса букв

letter-rail-compact = Компактная полоса
    .description = Держать полосу в одну строку с прокруткой вместо переноса
letter-rail-side = Положение полосы
    .description = У какого края стены находится полоса

## library- — Медиатека

library-play = Воспроизвести
    .description = Воспроизвести выбранные треки
library-play-album = Воспроизвести альбом
    .description = Воспроизвести весь альбом
library-play-group = Воспроизвести группу
library-play-tracks =
    { $count ->
        [one] Воспроизвести { $count } трек
        [few] Воспроизвести { $count } трека
        [many] Воспроизвести { $count } треков
       *[other] Воспроизвести { $count } трека
    }
library-play-similar = Воспроизвести похожие
library-filter-by-album = Фильтр по альбому
library-filter-by-artist = Фильтр по исполнителю
library-jump-to-playing = К играющему
library-menu-display = Отображение
library-collapse-all = Свернуть всё
library-expand-all = Развернуть всё
library-disc = Диск { $number }
library-empty-title = Откройте папку с музыкой
library-empty-note = Она будет просканирована в медиатеку (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Заголовки
library-group-by = Группировать по
library-header-row = Строка заголовка
    .description = Что показывают однострочные заголовки слева направо; отступ или разделитель делит стороны
library-header-lines = Строки заголовка
library-follow-description = Прокручивать к играющему треку при каждой смене трека
library-resume-description = Возвращаться к играющему треку, когда вы перестали листать
library-smooth-description = Плавно переезжать к треку, а не перескакивать
library-columns = Столбцы
    .description = Какие столбцы треков показываются
library-column-headers = Заголовки столбцов
    .description = Показывать заголовки столбцов над таблицей
library-column-rename = Переименовать...
library-column-rename-reset = Сбросить название
library-column-rename-name = Заголовок
library-column-rename-note = Показывается вместо встроенного заголовка; пустое поле возвращает его, а один пробел оставляет заголовок пустым
library-sort-on-click = Сортировка щелчком
    .description = Щелчок по заголовку столбца сортирует таблицу по этому столбцу
library-group-search-results = Группировать результаты поиска
    .description = Держать результаты поиска сгруппированными по альбомам
library-compact-plays = Краткие прослушивания
    .description = Показывать число прослушиваний мелко в конце ячейки, с чертой рядом
library-line-height = Высота строки
library-text-size = Размер текста
library-flush-background = Фон вровень
library-gap-above = Отступ сверху
library-gap-below = Отступ снизу
library-section-rows = Строки
    .description = Как выглядят строки таблицы
library-row-height = Высота строки
    .description = Какой высоты каждая строка
library-row-spacing = Интервал между строками
    .description = Расстояние между строками
library-stripes = Чередование подсветки
    .description = Подкрашивать каждую вторую строку трека, чтобы длинный список легко читался
library-row-borders = Границы строк
    .description = Тонкая линия под каждой строкой таблицы
library-art-description = Обложка альбома каждой группы
library-art-rounding = Скругление обложки
library-art-position = Положение обложки
library-art-margin = Поле обложки
library-circular-portraits = Круглые портреты
    .description = Рисовать портреты исполнителей в кругах
library-genre-face = Вид жанра
library-preset-compact = Компактно
library-preset-showcase = Витрина
library-preset-dj = DJ
library-preset-tagging = Разметка тегами
library-preset-audiophile = Аудиофил

## listens- — История прослушиваний

listens-clear-body = Прослушиваний из импорта Last.fm: { $imported } из { $total }. Где учётная запись знала время, они датированы; где сохранилось лишь число прослушиваний, они распределены по годам. Если очистить только их, останутся прослушивания, которые zyv видел сам; если очистить всё, в библиотеке не останется никаких записей.
listens-clear-body-plain = { $listens }, ни одного из импорта: каждое из них zyv видел сам. После очистки в библиотеке не останется никаких записей.
listens-clear-button = Очистить историю
listens-clear-everything = Очистить всё
listens-clear-imported = Очистить импортированные
listens-clear-title = Очистить историю прослушиваний?
listens-count =
    { $count ->
        [one] { $count } прослушивание
        [few] { $count } прослушивания
        [many] { $count } прослушиваний
       *[other] { $count } прослушивания
    }

## lyrics- — Тексты песен

lyrics-always-centered = Всегда по центру
lyrics-auto-search = Автопоиск
lyrics-bold = Жирный
lyrics-build-word-by-word = Следить за словами при пении
lyrics-edge-bottom = Снизу
lyrics-edge-top = Сверху
lyrics-edit-hint-after-stamp = для отметки
lyrics-edit-hint-or = или
lyrics-edit-loading = Загрузка листа...
lyrics-edit-lyrics = Изменить текст
lyrics-edit-offset = Смещение
lyrics-edit-offset-unit = с
lyrics-edit-saving = Сохранение...
lyrics-edit-section = Текст песни
lyrics-edit-stamp = Отметить
lyrics-edit-stamp-time = Отметить { $time }
lyrics-edit-window-title = zyv - Правка текста
lyrics-fade-lines-in = Плавное появление строк
lyrics-falloff-edge = Край затухания
lyrics-find-online = Найти текст в интернете...
lyrics-follow-playback = Следовать за воспроизведением
lyrics-font = Шрифт
    .description = Гарнитура текста песни
lyrics-font-app = Шрифт приложения
lyrics-gap-threshold = Порог паузы
lyrics-head-build = Построение
lyrics-head-fill = Заливка
lyrics-hide-upcoming = Скрывать следующие строки
lyrics-lead-in-rest = Пауза перед началом
lyrics-line-falloff = Затухание строк
lyrics-line-spacing = Межстрочный интервал
lyrics-look-again = Искать снова
lyrics-mark-dots = Точки
lyrics-mark-note = Нота
lyrics-marked-notice = Отмечено как трек без текста
lyrics-matcher-blocked-no-match = Нет совпадения для применения
lyrics-matcher-blocked-pick = Выберите совпадение, чтобы применить его
lyrics-matcher-blocked-saving = Сохранение текста...
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } совпадение
        [few] { $count } совпадения
        [many] { $count } совпадений
       *[other] { $count } совпадения
    }
lyrics-matcher-no-query = У этого трека нет исполнителя и названия для поиска
lyrics-matcher-pick-preview = Выберите совпадение для предпросмотра
lyrics-matcher-search-failed = Поиск не удался: { $error }
lyrics-matcher-synced-tag = { $provider }  синхронизирован
lyrics-matcher-window-title = zyv - Поиск текста
lyrics-no-lyrics-notice = Нет текста
lyrics-no-lyrics-track = У этого трека нет текста
lyrics-read-head-style = Указатель чтения
lyrics-rest-in-gaps = Пауза в промежутках
lyrics-rest-marker = Знак паузы
lyrics-search-button = Кнопка поиска в интернете
lyrics-search-online = Искать в интернете
lyrics-show-song-name = Показывать название песни
lyrics-text-size = Размер текста
lyrics-title = Текст песни
lyrics-title-unsynced = Название у несинхронизированных
lyrics-unsung-dim = Приглушение неспетого
lyrics-wipe-lyrics = Стереть текст
lyrics-wrap-lines = Переносить длинные строки
lyrics-preset-karaoke = Караоке
lyrics-preset-teleprompter = Телесуфлёр
lyrics-preset-quiet = Спокойно

## matcher- — Совпадения

matcher-section-matches = Совпадения

## menu- — Меню

menu-about = О программе
menu-analyze-tempo = Определить темп...
menu-application = Приложение
menu-apply-layout = Применить макет
menu-apply-workspace = Применить рабочую область
menu-build-acoustic = Построить акустические векторы...
menu-chat = Чат
menu-close = Закрыть
menu-console = Консоль
menu-design-mode = Режим дизайна
menu-discussions = Обсуждения
menu-empty-window = Пустое окно
menu-equalizer = Эквалайзер
menu-exit = Выход
menu-fill-sort-names = Заполнить имена для сортировки...
menu-romanize-library = Латинизировать медиатеку...
menu-find-duplicates = Найти дубликаты...
menu-go-to-time = Перейти ко времени...
menu-tag-genres = Проставить жанры...
menu-health = Здоровье медиатеки
menu-power-search = Расширенный поиск
menu-quick-play = Быстрое воспроизведение
menu-hide-menubar = Скрыть строку меню
menu-import-workspace = Импортировать рабочую область...
menu-library = Медиатека
menu-measure-replaygain = Измерить ReplayGain...
menu-new-ellipsis = Создать...
menu-new-window = Новое окно
menu-new-window-from-layout = Новое окно из макета
menu-new-window-from-panel = Новое окно из панели
menu-no-layouts = Нет макетов
menu-no-presets = Нет пресетов
menu-no-workspaces = Нет рабочих областей
menu-os-decorations = Рамки системы
menu-overlay-shader = Шейдер поверх
menu-panel-built-in = Встроенные
menu-panel-new = Создать...
menu-panel-no-layouts = Нет макетов
menu-panel-no-presets = Нет пресетов
menu-panel-no-workspaces = Нет рабочих областей
menu-panel-title = Меню
menu-panels = Панели
menu-panels-presets = Пресеты
menu-pause = Пауза
menu-playback = Воспроизведение
menu-remain-in-tray = Оставаться в трее
menu-report-issue = Сообщить о проблеме
menu-rescan-library = Пересканировать медиатеку
menu-save-layout = Сохранить макет
menu-save-workspace = Сохранить рабочую область
menu-section-add = Добавить
menu-section-analyze = Анализ
menu-section-app = Приложение
menu-section-interface = Интерфейс
menu-section-layouts = Макеты
menu-section-listening = Прослушивание
menu-section-maintain = Обслуживание
menu-section-session = Сеанс
menu-section-track = Трек
menu-section-sleep = Сон
menu-section-tuning = Тонкая настройка
menu-settings = Настройки
menu-signals = Сигналы
menu-song-theming = Тема по песне
menu-stats = Статистика
menu-tasks = Задачи
menu-update-available = Доступно обновление
menu-welcome = Приветствие
menu-window = Окно
menu-workspace = Рабочая область
menu-workspace-builtin-tag = Встроенная

## menubar- — Строка меню

menubar-button-tasks = Кнопка задач
    .description = Показывать в строке меню кнопку фоновых задач
menubar-button-sleep = Кнопка таймера сна
menubar-button-rescan = Кнопка пересканирования
menubar-rescan-tip = Заново просканировать папки библиотеки
menubar-stop-scan-tip = Остановить сканирование

## metadata- — Метаданные трека

metadata-copy-field = Копировать: { $field }
metadata-cover-background = Обложка на фоне
    .description = Обложка трека за полями
metadata-cover-opacity = Непрозрачность обложки
    .description = Насколько сильно обложка просвечивает за полями
metadata-display = Отображение
    .description = Лист с названием во главе или простая таблица «метка — значение» сверху
metadata-display-sheet = Карточка
metadata-display-table = Таблица
metadata-edit-save = Сохранить теги
metadata-field-album-artist-sort = Сортировка исп. альбома
metadata-field-album-sort = Сортировка альбома
metadata-field-artist-sort = Сортировка исполнителя
metadata-field-bit-depth = Разрядность
metadata-field-bitrate = Битрейт
metadata-field-bookmarks = Закладки
metadata-field-bpm-measured = { $bpm } (измерено)
metadata-field-codec = Кодек
metadata-field-comment = Комментарий
metadata-field-copies = Копии
metadata-field-cover = Обложка
metadata-field-source = Источник
    .description = Откуда играет трек: локальная медиатека, станция, сервер или плагин
metadata-source-local = Локально
metadata-source-radio = Радио
metadata-source-subsonic = Subsonic
metadata-source-unknown = Неизвестно
metadata-field-station = Станция
    .description = Название станции, которое сообщает поток
metadata-field-homepage = Сайт
    .description = Веб-сайт, который сообщает станция
metadata-field-disc = Диск
metadata-field-file = Файл
metadata-field-first-played = Первое прослушивание
metadata-field-folder = Папка
metadata-field-gain-album = Усиление альбома
metadata-field-gain-track = Усиление трека
metadata-field-last-played = Последнее прослушивание
metadata-field-lastfm-listeners = Слушатели на Last.fm
metadata-field-lastfm-loved = Любимое на Last.fm
metadata-field-lastfm-plays = Прослушивания на Last.fm
metadata-field-lastfm-tags = Теги Last.fm
metadata-field-lastfm-user-plays = Ваши прослушивания на Last.fm
metadata-field-lyrics = Текст песни
metadata-field-mb-country = Страна выпуска
metadata-field-mb-date = Дата выпуска
metadata-field-mb-first-release = Первый выпуск
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Лейбл
metadata-field-missing = Недостаёт
metadata-field-rank = Место
metadata-field-recent-plays = Недавние прослушивания
metadata-field-sample-rate = Частота дискретизации
metadata-field-similar = Похожие треки
metadata-field-size = Размер
metadata-field-title-sort = Сортировка названия
metadata-field-track = Трек
metadata-fields = Поля
    .description = Какие поля показывает лист; поле без значения читается как n/a, а имя для сортировки видно только там, где оно отличается
metadata-find-online = Найти теги в интернете...
metadata-no-library = Медиатека ещё не загружена
metadata-romanize = Латинизировать имена для сортировки
metadata-romanize-needs-dictionary = Для латинизации японских имён нужен словарь; скачайте его на странице «Медиатека» в настройках
metadata-romanize-sort-names = Латинизировать имена для сортировки
metadata-row-borders-description = Тонкая линия под каждой строкой таблицы
metadata-cover-embedded = Встроенная, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Скрывать пустые поля
    .description = Не показывать поле, для которого у трека ничего нет, вместо n/a
metadata-loved-no = Нет
metadata-loved-yes = Да
metadata-lyrics-plain = Простой
metadata-lyrics-synced = Синхронизированный
metadata-missing-none = Всё на месте
metadata-rank-value = № { $rank }
metadata-tags-scope-album = от альбома
metadata-tags-scope-artist = от исполнителя
metadata-track-of = { $track } из { $total }
metadata-value-none = —
metadata-source = Источник
    .description = Следовать за тем, что играет или выбрано, или читать всю библиотеку
metadata-stripes-description = Подкрашивать каждую вторую строку таблицы
metadata-preset-tagging = Разметка тегами
metadata-preset-technical = Технический
metadata-preset-listening = Прослушивание
metadata-preset-minimal = Минимум
metadata-preset-overview = Обзор

## milkdrop- — Панель Milkdrop

milkdrop-presets = Пресеты
milkdrop-tuning = Тонкая настройка
milkdrop-roots = Папки пресетов
milkdrop-add-root = Добавить папку
milkdrop-remove-root = Удалить папку
milkdrop-folder = Папка
milkdrop-filter-presets = Фильтр пресетов
milkdrop-preset-count = Пресеты: { $count } из { $total }
milkdrop-locked = Зафиксировать пресет
    .description = Оставаться на текущем пресете, а не переходить дальше
milkdrop-duration = Длительность
    .description = Сколько играет каждый пресет, прежде чем его сменит следующий
milkdrop-beat-sensitivity = Чувствительность к ритму
    .description = Насколько легко звук считается битом; большие значения реагируют на более тихие удары
milkdrop-hard-cuts = Резкие смены
    .description = Позволить достаточно громкому биту сразу переключить на следующий пресет
milkdrop-fps = Кадр/с
    .description = Сколько кадров в секунду стремится рисовать панель; низкая частота обходится дешевле
milkdrop-scale = Масштаб отрисовки
    .description = Рисовать меньше размера панели и растягивать кадр; меньше — дешевле
milkdrop-tint = Сила оттенка
    .description = Насколько оттенки кадра смещаются к цвету играющей обложки
milkdrop-fade-duration = Время перехода
    .description = Сколько времени кадр гаснет при остановке воспроизведения и появляется снова при запуске
milkdrop-idle = В простое
    .description = Что делает кадр, пока ничего не играет: держит последнее изображение или растворяется в фоне
milkdrop-idle-hold = Держать
milkdrop-idle-fade = Угасать
milkdrop-run-focused = Только в активном окне
    .description = Продолжать рисовать, пока панель в фокусе, играет что-то или нет
milkdrop-show-name = Показывать название пресета
    .description = Показывать название пресета в углу несколько секунд, когда он меняется
milkdrop-next = Следующий пресет
milkdrop-previous = Предыдущий пресет
milkdrop-random = Случайный пресет
milkdrop-open-folder = Открыть папку пресетов
milkdrop-rescan = Пересканировать
    .description = Снова просмотреть папки пресетов в поисках добавленных или удалённых пресетов
milkdrop-rotation = Ротация
    .description = Какие пресеты перебирают «Следующий», «Предыдущий» и смена по таймеру
milkdrop-rotation-all = Все пресеты
milkdrop-empty = Пресеты не найдены.
    .description = Положите пакет пресетов в папку выше и нажмите «Пересканировать». Эти три пакета стоит иметь:
milkdrop-empty-where = Положите наборы пресетов (файлы .milk) в { $folder } или добавьте свою папку в разделе «Пресеты» настроек панели Milkdrop, затем пересканируйте
milkdrop-add-installed = Добавить пресеты из { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Положите в эту папку наборы пресетов, например { presets-cream-of-the-crop }, { presets-milkdrop-original } или { presets-milkdrop-texture-pack }, или добавьте свои папки выше, затем пересканируйте
milkdrop-no-gl = Milkdrop не удалось запустить.
milkdrop-thread-failed = zyv не удалось запустить поток отрисовки Milkdrop
milkdrop-still-starting = Milkdrop ещё запускается.
milkdrop-still-starting-detail = Ожидание контекста OpenGL от графического драйвера.
milkdrop-no-frames = Milkdrop работает, но не пришло ни одного кадра.
milkdrop-no-frames-detail = Отрисовка на { $renderer }, { $version }. Подробности в консоли.
milkdrop-favorite = Избранный пресет
milkdrop-favorite-short = В избранное
milkdrop-favorited = В избранном
milkdrop-favorites-only = Только избранные
    .description = Показывать только пресеты, отмеченные как избранные
milkdrop-rotation-favorites = Избранные ({ $count })
milkdrop-no-favorites = Пока ничего не отмечено, поэтому перемешивается вся коллекция. Отметьте пресет в списке, в меню панели или в строке «Сейчас на экране».
milkdrop-reveal = Показать пресет
milkdrop-reveal-short = Показать
milkdrop-current = Текущий пресет
    .description = Пресет, который показывается сейчас
milkdrop-no-preset = Пока ничего не загружено
milkdrop-color = Цвет
    .description = Как цвета кадра сочетаются с темой: «Пресет» сохраняет цвета файла, «Тема» делает их светлыми в светлой теме, «Палитра» красит их фоном и акцентом темы, «Обложка» — цветом играющей обложки
milkdrop-color-preset = Пресет
milkdrop-color-theme = Тема
milkdrop-color-palette = Палитра
milkdrop-color-cover = Обложка
milkdrop-name-always = Всегда показывать название
    .description = Держать название пресета на экране, а не показывать его только при смене пресета
milkdrop-flip-horizontal = Отразить по горизонтали
    .description = Отразить кадр слева направо
milkdrop-flip-vertical = Отразить по вертикали
    .description = Отразить кадр сверху вниз
milkdrop-choose = Выбрать пресет
milkdrop-picker-title = Выбор пресета
milkdrop-picker-backdrop = Фон
milkdrop-picker-host = Выбор для: { $host }
milkdrop-view-tree = Папки
milkdrop-view-grid = Сетка
milkdrop-nested = Вложенные
    .description = Включать пресеты из подпапок
milkdrop-locate-current = К активному
milkdrop-load-preset = Загрузить пресет
milkdrop-unfavorite = Убрать из избранного
milkdrop-reveal-folder = Показать папку
milkdrop-show-controls = Показать элементы управления
    .description = Показывать «Назад», «Вперёд», «Случайный» и звезду избранного поверх кадра, пока указатель над панелью
milkdrop-preset-ambient = Эмбиент
milkdrop-preset-party = Вечеринка
milkdrop-preset-browse = Обзор
milkdrop-preset-low-power = Экономия энергии

## mini- — Мини-плеер

mini-tip-back = Вернуться к полному макету
mini-tip-shrink = Свернуть в мини-плеер

## model- — Модели анализа

model-summary-dsp-timbre-1 = Быстрый встроенный экстрактор, который описывает тембр и громкость по самому сигналу
model-summary-panns-cnn10 = Нейросеть, обученная на бытовых звуках; медленнее, но лучше различает стили и инструменты

## oscilloscope- — Осциллограф

oscilloscope-channels = Каналы
    .description = Одна общая кривая, оба канала наложенными или каждый на своей дорожке
oscilloscope-channels-mono = Моно
oscilloscope-channels-overlay = Наложение
oscilloscope-channels-split = Раздельно
oscilloscope-fill = Заливка
    .description = Заливать область между кривой и центральной линией
oscilloscope-gain = Усиление
    .description = Масштаб кривой по вертикали
oscilloscope-gradient-mode = Режим градиента
    .description = Откуда кривая берёт цвета
oscilloscope-grid = Сетка
    .description = Рисовать сетку за кривой
oscilloscope-hold-on-pause = Замирать на паузе
    .description = На паузе держать застывший кадр, а не давать линии упасть в ноль
oscilloscope-line-width = Толщина линии
    .description = Толщина кривой
oscilloscope-persistence = Послесвечение
    .description = Оставлять прежние кадры угасающим послесвечением
oscilloscope-section-trace = Луч
oscilloscope-trigger = Синхронизация
    .description = Начинать каждый кадр на нарастающем или спадающем фронте, чтобы волна стояла
oscilloscope-trigger-falling = По спаду
oscilloscope-trigger-level = Уровень синхронизации
    .description = Уровень, который сигнал должен пересечь, чтобы начать кадр
oscilloscope-trigger-off = Выкл.
oscilloscope-trigger-rising = По фронту
oscilloscope-window = Окно
    .description = Миллисекунды звука по ширине панели
oscilloscope-preset-phosphor = Люминофор
oscilloscope-preset-sweep = Развёртка
oscilloscope-preset-zoom = Увеличение
oscilloscope-preset-stereo = Стерео

## output- — Аудиовывод

output-detail-badge = Значок
output-detail-compact = Компактно
output-detail-expanded = Подробно
output-detail-label = Детали
    .description = Сколько показывает панель: значок, одну строку или все подробности
output-device-name = Имя устройства
    .description = Называть работающее устройство в заголовке
output-file-rate = Частота файла
    .description = Показывать и собственную частоту файла, когда её ничто не преобразует
output-mode-exclusive = Монопольный
output-mode-shared = Общий
output-no-output = Нет вывода
output-nothing-playing = Ничего не играет
output-pick-another-device = Выберите другое устройство или выключите монопольный режим
output-headline-numbers = { $rate } Гц, каналов: { $channels }, { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } на { $device }, { output-headline-numbers }
output-fell-back-to-shared = Монопольный режим заменён общим: { $why }
output-replaygain-levelling = ReplayGain выравнивает этот файл на { $db } дБ
output-replaygain-short = ReplayGain { $db } дБ
output-rate-resampled = Играющий файл — { $rate } Гц, он передискретизируется для устройства
output-rate-resampled-short = Файл { $rate } Гц передискретизируется
output-rate-native = Играющий файл — { $rate } Гц, передискретизация не нужна
output-rate-native-short = Файл { $rate } Гц, без передискретизации
output-start-track-hint = Запустите трек, чтобы увидеть формат, принятый устройством
output-title = Вывод

## overlay- — Наложение

overlay-dim = Затемнение
    .description = Насколько сильно затемняется основная панель под показанным наложением
overlay-title = Наложение
overlay-toggle = Показать/скрыть наложение
    .description = Показать или скрыть панель наложения

## pace- — Оценки времени

pace-under-a-minute = меньше минуты
pace-minutes =
    { $count ->
        [1] около минуты
        [one] около { $count } минуты
        [few] около { $count } минут
        [many] около { $count } минут
       *[other] около { $count } минуты
    }
pace-hours =
    { $count ->
        [1] около часа
        [one] около { $count } часа
        [few] около { $count } часов
        [many] около { $count } часов
       *[other] около { $count } часа
    }
pace-half-hours = около { $value } часа
pace-days =
    { $count ->
        [1] около суток
        [one] около { $count } дня
        [few] около { $count } дней
        [many] около { $count } дней
       *[other] около { $count } дня
    }
pace-workers =
    { $count ->
        [one] { $count } поток
        [few] { $count } потока
        [many] { $count } потоков
       *[other] { $count } потока
    }

## panel- — Панели: настройки, меню и каталог

panel-settings = Настройки панели
panel-settings-window-title = zyv - Настройки: { $kind }
panel-menu-label = Панель
panel-save-as-preset = Сохранить как пресет
panel-rename = Переименовать
    .description = Дать этой панели собственное название
panel-rename-name = Название
panel-rename-note = Показывается на вкладке панели; пустое поле возвращает встроенное название
panel-rename-hint-after = для переименования
panel-rename-window-title = zyv - переименовать { $kind }
panel-save-preset-window-title = zyv - сохранить { $kind } как пресет
panel-was-closed = Эта панель закрыта
panel-reset = Сбросить
    .description = Вернуть этим настройкам значения по умолчанию
panel-inverse = Инверсия
panel-apply-song-theme = Применить тему песни
panel-page-appearance = Внешний вид
panel-page-behavior = Поведение
panel-page-shader = Шейдер
panel-section-placement = Размещение
panel-section-size = Размер
panel-section-opacity = Непрозрачность
panel-section-frame = Рамка
panel-section-colors = Цвета
panel-section-font = Шрифт
panel-section-slider = Ползунок
panel-section-shader = Шейдер
panel-section-signals = Сигналы
panel-section-slots = Ячейки
panel-awaiting-approval = Ждёт одобрения
panel-size-off = Выкл.
panel-locked = Заблокировано
    .description = Закрепить эту панель, чтобы её нельзя было перетаскивать и переставлять
panel-drag-anchor = Якорь перетаскивания
    .description = Перетаскивание в любом месте этой панели двигает её окно, а щелчки по-прежнему доходят до её элементов управления; для раскладок без рамок окон
panel-slot-controls = Управление ячейкой
    .description = Показывать угловые кнопки, которыми эта панель меняет местами и убирает вложенные в неё панели
panel-min-width = Мин. ширина
    .description = Не давать изменению размера сжать эту панель уже этого значения
panel-max-width = Макс. ширина
    .description = Не давать этой панели растянуться шире этого значения
panel-min-height = Мин. высота
    .description = Не давать изменению размера сжать эту панель ниже этого значения
panel-max-height = Макс. высота
    .description = Не давать этой панели растянуться выше этого значения
panel-own-opacity = Своя непрозрачность
    .description = Задать этой панели собственную непрозрачность поверхности вместо общей для приложения
panel-surface-opacity = Непрозрачность поверхности
    .description = Насколько непрозрачна поверхность этой панели
panel-margin = Внешний отступ
    .description = Место, которое панель оставляет вокруг рамки, с каждой стороны
panel-padding = Внутренний отступ
    .description = Место внутри края этой панели, на её собственном фоне, с каждой стороны
panel-rounding = Скругление
    .description = Насколько скруглены углы этой панели
panel-border = Граница
    .description = Линия цвета границы вдоль каждой стороны этой панели; 0 — без линии
panel-side-top = { $label } (сверху)
panel-side-right = { $label } (справа)
panel-side-bottom = { $label } (снизу)
panel-side-left = { $label } (слева)
panel-font = Шрифт
    .description = Гарнитура панели; по умолчанию — шрифт приложения
panel-font-size = Размер шрифта
    .description = Размер текста этой панели относительно размера шрифта приложения
panel-slider-rounding = Скругление ползунков
    .description = Насколько скруглены концы ползунков этой панели
panel-slider-knob = Ручка ползунка
    .description = Показывать круглую ручку на ползунках этой панели
panel-surface-shader = Шейдер поверхности
    .description = Рисовать шейдер на поверхности этой панели
panel-run-when-idle = Работать в простое
    .description = Не останавливать шейдер, когда ничего не играет
panel-shader-is-scene = Этот шейдер — сцена, поэтому он заполняет панель, а не рисуется поверх неё
    .description = Показывается, когда шейдер панели является сценой
panel-dock-back = Вернуть на место
panel-pop-out = Открепить
panel-close = Закрыть
panel-duplicate = Дублировать
panel-reveal-in-browser = Показать в файловом менеджере
panel-play-next = Играть следующим
panel-add-to-queue = Добавить в очередь
panel-add-to-playlist = Добавить в плейлист
panel-remove-bookmarks =
    { $count ->
        [1] Удалить закладку
        [one] Удалить { $count } закладку
        [few] Удалить { $count } закладки
        [many] Удалить { $count } закладок
       *[other] Удалить { $count } закладки
    }
panel-favourite-add = Добавить в избранное
panel-favourite-remove = Убрать из избранного
    .description = Снять с выбранных треков отметку «Избранное»
panel-copy = Копировать
panel-copy-title = Копировать название
panel-copy-artist = Копировать исполнителя
panel-copy-album = Копировать альбом
panel-copy-filename = Копировать имя файла
panel-copy-path = Копировать путь
panel-copy-link = Копировать ссылку
panel-open-in-browser = Открыть в браузере
panel-link-missing = У этого нет веб-страницы
panel-link-failed = Не удалось получить ссылку
panel-catalog-custom-controls = Свои элементы управления
panel-title-custom-controls = Свои элементы управления
panel-controls-unconfigured = Ещё не настроено
panel-page-layout = Макет
panel-page-view = Вид
panel-page-content = Содержимое
panel-page-source = Источник
panel-page-bindings = Привязки
panel-page-emitters = Излучатели
panel-page-forces = Силы
panel-page-scene = Сцена
panel-title-library = Медиатека
panel-title-album-grid = Сетка альбомов
panel-catalog-album-carousel = Карусель альбомов
panel-catalog-artist-grid = Сетка исполнителей
panel-catalog-biography = Биография
panel-catalog-cover-art = Обложка
panel-catalog-drawer = Выдвижная панель
panel-catalog-eq-widget = Виджет эквалайзера
panel-catalog-filter = Фильтр
panel-catalog-folder-tree = Дерево папок
panel-catalog-genre-grid = Сетка жанров
panel-catalog-health-widget = Виджет здоровья
panel-catalog-group-application = Приложение
panel-catalog-group-arrangement = Компоновка
panel-catalog-group-catalogue = Каталог
panel-catalog-group-controls = Управление
panel-catalog-group-details = Подробности
panel-catalog-group-experimental = Экспериментальные
panel-catalog-group-plugins = Плагины
    .description = Панели, которые предоставляют плагины
panel-catalog-group-visualizers = Визуализаторы
panel-catalog-group-widgets = Виджеты
panel-catalog-history = История
panel-catalog-bookmarks = Закладки
panel-catalog-stations = Станции
panel-catalog-menu = Меню
panel-catalog-metadata = Метаданные
panel-catalog-oscilloscope = Осциллограф
panel-catalog-overlay = Наложение
panel-catalog-particles = Частицы
panel-catalog-playlists = Плейлисты
panel-catalog-queue = Очередь
panel-catalog-queue-widget = Виджет очереди
panel-catalog-seek = Перемотка
panel-catalog-slide = Слайды
panel-catalog-spectrogram = Спектрограмма
panel-catalog-spectrum = Спектр
panel-catalog-stats-widget = Виджет статистики
panel-catalog-status = Состояние
panel-catalog-track-info = Сведения о треке
panel-catalog-vu-meter = VU-метр
panel-catalog-waveform = Форма волны
panel-catalog-window-controls = Кнопки окна
panel-columns-description = Какие столбцы треков показываются
panel-headings = Заголовки
    .description = Как выглядят заголовки списка: выключены, компактные или развёрнутые
panel-jump-to-playing = К играющему
panel-menu-display = Отображение
panel-title-artists = Исполнители
panel-title-genres = Жанры
panel-title-oscilloscope = Осциллограф
panel-title-particles = Частицы
panel-title-playback = Воспроизведение
panel-title-seek = Перемотка
panel-title-shader = Шейдер
panel-title-spectrogram = Спектрограмма
panel-title-spectrum = Спектр
panel-title-theme-toggle = Смена темы
    .description = Кнопка, которая переключает светлую и тёмную тему
panel-title-track-info = Сведения о треке
panel-title-volume = Громкость
panel-title-vu = VU-метр
panel-title-waveform = Форма волны
panel-approve = Одобрить
    .description = Доверять коду этого шейдера и разрешить его запуск
panel-turn-off = Выключить
panel-new-playlist = Новый плейлист...
panel-edit-tags = Изменить теги...
panel-edit-cover = Изменить обложку...
panel-rename-files = Переименовать файлы...
panel-convert = Преобразовать...
panel-catalog-drag-anchor = Якорь перетаскивания
panel-catalog-spacer = Отступ
panel-title-art-view = Карусель альбомов
panel-title-artist-grid = Сетка исполнителей
panel-title-genre-grid = Сетка жанров
panel-title-biography = Биография
panel-title-cover-art = Обложка
panel-title-drag-anchor = Якорь перетаскивания
panel-title-drawer = Выдвижная панель
panel-title-eq-widget = Виджет эквалайзера
panel-title-filter = Фильтр
panel-title-folder-tree = Дерево папок
panel-title-group = Группа
panel-title-history = История
panel-title-lyrics = Текст песни
panel-title-menu = Меню
panel-title-metadata = Метаданные
panel-title-output = Вывод
panel-title-overlay = Наложение
panel-title-playlists = Плейлисты
panel-title-queue = Очередь
panel-title-queue-widget = Виджет очереди
panel-title-search = Поиск
panel-title-slide = Слайды
panel-title-spacer = Отступ
panel-title-stats-widget = Виджет статистики
panel-title-vu-meter = VU-метр
panel-title-window-controls = Кнопки окна
panel-title-bookmarks = Закладки
panel-title-health-widget = Виджет здоровья
panel-title-stations = Станции
panel-title-status = Состояние
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Внешние источники
    .description = Панели для просмотра внешних источников
panel-title-source-browser = Внешние источники
panel-stop-keeping = Больше не хранить «{ $title }»
panel-stop-keeping-failed = Не удалось перестать хранить «{ $title }»

## particles- — Частицы

particles-add-emitter = Добавить излучатель
particles-aim = Направленность
particles-aim-fixed = Фиксированная
particles-aim-outward = Наружу
particles-burst = Вспышка
particles-color = Цвет
particles-cone = Конус
particles-direction = Направление
    .description = Куда тянет гравитация (0° — вверх, 180° — вниз)
particles-drag = Сопротивление
    .description = Как быстро частицы замедляются в движении
particles-drift = Дрейф
    .description = Как быстро движется сама турбулентность
particles-edit-emitters = Изменить излучатели
particles-emitter-label = Излучатель { $index }
particles-emitter-enabled = Включён
particles-emitter-target = Цель излучателя
particles-emitters-empty = Излучателей пока нет. Добавьте один, чтобы запустить поле.
particles-glow = Свечение
    .description = Окружить каждую частицу мягким свечением
particles-gravity = Гравитация
particles-gravity-strength = Сила гравитации
    .description = Насколько сильно гравитация тянет частицы в выбранном направлении
particles-height = Высота
particles-hold-on-pause = Замирать на паузе
    .description = Останавливать сцену, пока воспроизведение на паузе
particles-length = Длина
    .description = Длина линии излучателя относительно панели
particles-lifetime = Время жизни
particles-position-x = Положение X
particles-position-y = Положение Y
particles-radius = Радиус
particles-rate = Частота
particles-rotation = Поворот
particles-round-particles = Круглые частицы
    .description = Рисовать частицы точками, а не квадратами
particles-scale = Масштаб
    .description = Размер одного вихря турбулентности
particles-section-emitters = Излучатели
particles-section-medium = Среда
particles-section-particles = Частицы
particles-shape = Форма
particles-shape-box = Прямоугольник
particles-shape-line = Линия
particles-shape-point = Точка
particles-shape-ring = Кольцо
particles-size = Размер
particles-speed = Скорость
particles-trigger = Запуск
particles-trigger-continuous = Непрерывно
particles-turbulence = Турбулентность
particles-turbulence-drift = Дрейф турбулентности
particles-turbulence-scale = Масштаб турбулентности
particles-turbulence-strength = Сила турбулентности
    .description = Насколько сильно дрейфующая турбулентность толкает частицы
particles-width = Ширина
particles-preset-fountain = Фонтан
particles-preset-snowfall = Снегопад
particles-preset-embers = Угольки
particles-preset-starburst = Звёздный взрыв
particles-preset-swarm = Рой

## pass- — Проходы анализа

pass-acoustic-body = Каждый трек декодируется и описывается моделью { $model }, чтобы находить похожие треки и перемешивать их вместе. { $lands }
pass-acoustic-lands-database = Описания хранятся в базе данных медиатеки; файлы не затрагиваются.
pass-acoustic-lands-tags = Описания записываются и в теги файлов, и в базу данных медиатеки.
pass-acoustic-no-weights = { $model } ещё не загружена, поэтому описывать треки нечем. Загрузите её или выберите свой файл весов на странице «Модели ML».
pass-acoustic-title =
    { $count ->
        [one] Проанализировать { $count } трек?
        [few] Проанализировать { $count } трека?
        [many] Проанализировать { $count } треков?
       *[other] Проанализировать { $count } трека?
    }
pass-analyze = Анализировать
pass-estimate-at = { $estimate } в { $workers_phrase }.
pass-estimate-button = Оценить
pass-estimating = Оценка...
pass-measure = Измерить
pass-no-estimate = На этом компьютере ещё ничего не запускалось, поэтому оценки нет. «Оценить» замеряет несколько треков и рассчитывает остальное по ним.
pass-replaygain-body = Каждый файл декодируется и измеряется, чтобы звучать с той громкостью, с которой его сводили. Альбомы измеряются целиком, если усиления нет ни у одного их трека. { $lands }
pass-replaygain-lands-database = Усиления хранятся в базе данных медиатеки; файлы не затрагиваются.
pass-replaygain-lands-tags = Усиления записываются в теги файлов.
pass-replaygain-title =
    { $count ->
        [one] Измерить { $count } трек?
        [few] Измерить { $count } трека?
        [many] Измерить { $count } треков?
       *[other] Измерить { $count } трека?
    }
pass-tempo-body = Каждый трек без темпа в тегах декодируется, и измеряется его ритм. Темпы хранятся в базе данных медиатеки; файлы не затрагиваются.
pass-tempo-retry-body = Треки, ритм которых в прошлый раз не удалось измерить, пробуются снова.
pass-tempo-retry-title =
    { $count ->
        [one] Снова прослушать { $count } отказавший трек?
        [few] Снова прослушать { $count } отказавших трека?
        [many] Снова прослушать { $count } отказавших треков?
       *[other] Снова прослушать { $count } отказавшего трека?
    }
pass-tempo-title =
    { $count ->
        [one] Определить темп { $count } трека?
        [few] Определить темп { $count } треков?
        [many] Определить темп { $count } треков?
       *[other] Определить темп { $count } трека?
    }
pass-timing = Замер времени на нескольких треках...
pass-timing-failed = Не удалось оценить время для этой медиатеки: { $error }
pass-fill = Заполнить
pass-sortnames-body = Каждый исполнитель ищется в MusicBrainz, чтобы узнать латинское написание для сортировки. Сервис принимает один запрос в секунду, это и задаёт темп. Ответы сохраняются в базе данных медиатеки; файлы никогда не затрагиваются.
pass-sortnames-scope-all = Искать и имена, которые уже сортируются латиницей
pass-romanize = Латинизировать
pass-romanize-body = Японские, китайские и корейские имена получают латинское чтение для сортировки и поиска. Чтения сохраняются в базе данных медиатеки; файлы не затрагиваются.
pass-romanize-title =
    { $count ->
        [one] Записать { $count } имя латиницей?
        [few] Записать { $count } имени латиницей?
        [many] Записать { $count } имён латиницей?
       *[other] Записать { $count } имени латиницей?
    }
pass-romanize-skips-kanji = Значений с кандзи: { $kanji } из { $total }; они будут пропущены, пока не установлен японский словарь. Его можно скачать в разделе «Настройки > Медиатека».
pass-sortnames-title =
    { $count ->
        [one] Найти { $count } исполнителя?
        [few] Найти { $count } исполнителей?
        [many] Найти { $count } исполнителей?
       *[other] Найти { $count } исполнителя?
    }
pass-workers = Потоки
    .description = Сколько треков обрабатывается одновременно; чем больше, тем быстрее, но тем сильнее нагрузка на компьютер

## picker- — Списки выбора

picker-no-matches = Ничего не найдено
    .description = Показывается, когда поиск скрывает все записи
picker-choose-folder = Выберите папку

## playback- — Управление воспроизведением

playback-item-previous = Предыдущий
playback-item-seek-back = Назад
playback-item-play = Играть
playback-item-seek-forward = Вперёд
playback-item-next = Следующий
playback-item-stop = Стоп
playback-item-volume = Громкость
playback-item-loop = Повтор
playback-item-shuffle = Перемешивание
playback-item-continue = Продолжение
playback-item-crossfade = Плавный переход
playback-item-random = Случайный
playback-item-stop-after = Стоп после
playback-item-ab-repeat = Повтор A-B
playback-item-favourite = Избранное
playback-item-rating = Оценка
playback-sleep-15 = Остановить через 15 минут
playback-sleep-30 = Остановить через 30 минут
playback-sleep-60 = Остановить через час
playback-sleep-90 = Остановить через 90 минут
playback-sleep-off = Без таймера сна
playback-sleep-off-remaining = Отменить таймер сна (осталось { $minutes } мин)
playback-sleep-tip = Таймер сна
playback-sleep-tip-remaining = Таймер сна, осталось { $minutes } мин
playback-buttons = Кнопки
    .description = Перетаскивайте вдоль полосы, чтобы изменить порядок; между строками или кнопками × и + на чипе — чтобы скрыть и показать
playback-continue-down-list = Продолжать игру дальше по списку
playback-continue-off = Продолжение игры выключено
playback-continue-weighted = Продолжать игру, сначала неслушанное
playback-crossfade-inside-albums = Внутри альбомов
playback-crossfade-off = Плавный переход выключен
playback-crossfade-tip = Плавный переход: { $length }
playback-highlight-circle = Круг
playback-highlight-square = Квадрат
playback-hold-draw = { $tip }. Удерживайте, чтобы выбрать способ выбора
playback-hold-length = { $tip }. Удерживайте, чтобы выбрать длительность
playback-ab-clear = Сбросить A-B
playback-ab-set-a = Задать A
playback-ab-set-b = Задать B
playback-ab-tip-a = A на { $a }. Нажмите ещё раз, чтобы отметить B
playback-ab-tip-looping = Повтор с { $a } до { $b }
playback-ab-tip-off = Отметьте начало фрагмента для повтора
playback-hold-order = { $tip }. Удерживайте, чтобы выбрать порядок
playback-loop-off = Повтор выключен
playback-loop-queue = Повторять очередь
playback-loop-track = Повторять этот трек
playback-menu-ab-repeat = Кнопка повтора A-B
playback-menu-continue = Кнопка продолжения
playback-menu-crossfade = Кнопка плавного перехода
playback-menu-favourite = Кнопка избранного
playback-menu-random = Кнопка случайного трека
playback-menu-rating = Звёзды оценки
playback-menu-stop = Кнопка стопа
playback-menu-stop-after = Кнопка «Стоп после»
playback-menu-volume = Кнопка громкости
playback-pause = Пауза
playback-play-highlight = Подсветка кнопки воспроизведения
    .description = Акцентная заливка кнопки воспроизведения: круг, мягкий квадрат или никакой
playback-random-tip-random = Играть случайный трек
playback-random-tip-similar = Играть трек, похожий на этот
playback-seek-back-tip = Назад на 10 секунд
playback-seek-forward-tip = Вперёд на 10 секунд
playback-shuffle-off = Перемешивание выключено
playback-shuffle-on = Перемешивание включено, порядок: { $order }
playback-stop-after-armed = Стоп после этого трека взведён
playback-stop-after-tip = Остановить после этого трека
playback-stop-tip = Остановить и выгрузить трек
playback-volume-tip-muted = Включить звук, { $percent } %. Правый щелчок — ползунок
playback-volume-tip-unmuted = Выключить звук, { $percent } %. Правый щелчок — ползунок
playback-preset-minimal = Минимум
playback-preset-practice = Практика
playback-preset-discovery = Открытия

## player- — Плеер

player-stream-refused = Трек пропущен: { $reason }
player-stream-unreachable = Не удалось подключиться к { $name }: { $reason }

## playlist- — Создание плейлиста

playlist-create-not-savable = Назовите плейлист, чтобы сохранить его
playlist-create-placeholder = Название плейлиста
playlist-create-rename-title = Переименовать плейлист
playlist-create-title = Новый плейлист
playlist-create-window-title = zyv - { $verb }

## playlists- — Панель плейлистов

playlists-art-description = Плитка обложки в развёрнутых заголовках
playlists-line-height-description = Одна строка заголовка; она рисуется внутри уже имеющихся строк блока, поэтому уменьшение строки освобождает место, а не увеличивает блок
playlists-meta-line = Строка сведений
playlists-meta-line-description = Что показывает вторая строка под ней, так же
playlists-name-line = Строка названия
playlists-name-line-description = Что показывает первая строка заголовка слева направо; отступ или разделитель делит стороны
playlists-columns = Какие столбцы треков показываются рядом с названием
playlists-delete = Удалить плейлист
playlists-edit-query = Изменить запрос...
playlists-empty = Плейлистов пока нет; добавьте треки или выберите «Новый плейлист»
playlists-export-tooltip = Экспортировать плейлист
playlists-export-failed = Не удалось сохранить файл: { $reason }
playlists-headings = Заголовки
    .description = Как выглядят заголовки плейлистов
playlists-import-tooltip = Импортировать плейлист
playlists-import = Импортировать плейлист...
playlists-imported-fallback = Импортированный
playlists-new = Новый плейлист...
playlists-new-smart = Новый умный плейлист...
playlists-refuse-drag-out = Треки умного плейлиста нельзя перетащить наружу
playlists-refuse-edit-query = Чтобы изменить содержимое умного плейлиста, измените его запрос
playlists-refuse-smart-source = Умный плейлист берёт треки из своего запроса
playlists-remove =
    { $count ->
        [1] Удалить из плейлиста
        [one] Удалить { $count } трек из плейлиста
        [few] Удалить { $count } трека из плейлиста
        [many] Удалить { $count } треков из плейлиста
       *[other] Удалить { $count } трека из плейлиста
    }
playlists-rename = Переименовать...
playlists-reverse-tooltip = Обратный порядок
playlists-title = Плейлисты
playlists-preset-albums = Альбомы
playlists-preset-classic = Классика
playlists-preset-covers = Обложки
playlists-preset-minimal = Минимум

## plugin- — Плагины

plugin-action-run = Запустить
plugin-action-done = «{ $action }»: готово
plugin-action-failed = «{ $action }»: ошибка
plugin-action-stopped = «{ $action }»: остановлено
plugin-action-show-in-folder = Показать в папке
plugin-action-open-link = Открыть ссылку
plugin-action-by-client = «{ $action }», запущено клиентом MCP

## position- — Позиция

position-bound-streaming = Недоступно при потоковом воспроизведении

## preset- — Пресеты

preset-save = Сохранить пресет
preset-save-name = Название пресета
preset-save-replaces = Заменит пресет, который в этой рабочей области уже называется { $name }
preset-save-hint-after = для сохранения
preset-back-from = Добавить его снова можно через
preset-back-add-panel = Добавить панель
preset-back-then = затем
preset-back-presets = Пресеты
preset-back-tail = в любом меню панели. Пресеты принадлежат только этой рабочей области; в другой их не будет.
preset-back-tail-global = в любом меню панели. Общие пресеты видны во всех рабочих областях.
preset-group-builtin = Встроенные
preset-group-global = Общие
preset-group-workspace = Эта рабочая область
preset-group-other = Из: { $workspace }
preset-none-for-kind = Для этой панели пресетов пока нет
preset-reset = Сбросить
preset-save-scope = Сохранить в
    .description = Глобальные пресеты видны в каждой рабочей области и переносят свои шейдеры с собой
preset-scope-workspace = Эта рабочая область
preset-scope-global = Общие
preset-save-replaces-global = Заменит общий пресет, который уже называется { $name }

## query- — Поиск в панелях

query-search = Поиск
query-search-box = Поле поиска
    .description = Показывать поле поиска; запрос действует, только пока оно видно
query-source = Источник поиска
    .description = Следовать общему запросу, фильтровать собственным полем этой панели или показывать то, что выбрано в другой панели
query-source-shared = Общий
query-source-own = Свой
query-source-selection = Выбор
query-show-search-box = Показывать поле поиска
    .description = Показывать собственное поле поиска панели
query-own-query = Свой запрос
query-shared-query = Общий запрос

## queue- — Очередь

queue-clear = Очистить очередь
queue-empty = Очередь пуста
queue-headings = Заголовки
    .description = Как выглядят заголовки очереди
queue-play-now = Играть сейчас
    .description = Воспроизвести эту запись сейчас
queue-remove =
    { $count ->
        [1] Удалить из очереди
        [one] Удалить { $count } трек из очереди
        [few] Удалить { $count } трека из очереди
        [many] Удалить { $count } треков из очереди
       *[other] Удалить { $count } трека из очереди
    }
queue-title = Очередь
queue-preset-albums = Альбомы
queue-preset-detailed = Подробно
queue-widget-always-modal = Всегда открывать в модальном окне
    .description = Каждый раз открывать очередь в модальном окне, а не переходить к уже открытой панели очереди
queue-widget-clear-queue = Очистить очередь
queue-widget-more = ещё { $count }
queue-widget-open-on-click = Открывать очередь щелчком
    .description = Щелчок по виджету переходит к открытой панели очереди или открывает очередь в окне, если такой панели нет
queue-widget-section-click = Щелчок
queue-widget-title = Виджет очереди
queue-widget-up-next = Далее

## quick- — Быстрое воспроизведение

quick-play-comfortable-rows = Просторные строки
    .description = Делать каждый результат выше
quick-play-cover = Обложка
    .description = Показывать миниатюру обложки слева от каждого результата
quick-play-duration = Длительность
    .description = Показывать длительность каждого результата справа
quick-play-search-placeholder = Поиск по медиатеке
quick-play-subtitle = Подзаголовок
    .description = Показывать исполнителя и альбом под каждым результатом
quick-play-syntax-absent = Строки без значения
    .example = -year
quick-play-syntax-exclude = Всё, кроме совпадений
    .example = -genre:rock
quick-play-syntax-field = Задать одно поле; значение с пробелами берите в кавычки
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Совпадение по названию, исполнителю, исполнителю альбома, альбому или жанру
    .example = cobalt fox
quick-play-syntax-numeric = Сравнение числа; plays:0 и added:<90d работают так же
    .example = rating:>=4
quick-play-syntax-title = Синтаксис поиска
quick-play-syntax-year = Цифры, поэтому префикс охватывает всё десятилетие
    .example = year:199
quick-play-tag-album = Альбом
quick-play-tag-artist = Исполнитель

## route- — Маршруты сигналов

route-header = Маршрут
route-signal = Сигнал
    .description = За каким общим сигналом следует этот маршрут; настройка здесь меняет все маршруты на нём
route-new-signal = Новый сигнал
route-shared-note = Общее для всех маршрутов этого сигнала
route-signal-gone = Сигнала этого маршрута больше нет; регулятор держит значение своего ползунка, пока выше не выбран другой.
route-range-note = Диапазон только для этого параметра
route-quiet = Тихо
    .description = Значение регулятора в тишине, как доля его собственной настройки
route-loud = Громко
    .description = Значение при полном сигнале; 100 % — собственное значение ползунка, ниже «Тихо» модулирует вниз
route-slot = Гнездо
    .description = Какое из шестнадцати гнёзд сигнала шейдера заполняет этот маршрут
route-slot-quiet-description = Значение гнезда в тишине
route-slot-loud-description = Значение при полном сигнале; ниже, чем «Тихо», гнездо работает в обратную сторону
route-slot-signal-description = За каким общим сигналом следует этот маршрут
route-slot-signal-gone = Сигнала этого маршрута больше нет; гнездо показывает ноль, пока не выбран другой.
route-add = Добавить маршрут
    .description = Привязать это гнездо к сигналу
route-unrouted = Без маршрута
route-nothing-routed = Маршрутов нет: каждое гнездо читает ноль, пока маршрут не подаст в него сигнал. Шейдер может назвать свои гнёзда комментариями вида `// @slot 0: bass`, и имена появятся здесь.
route-all-slots-routed = Все шестнадцать гнёзд заняты маршрутами. Направьте один маршрут в другое гнездо или удалите его, чтобы добавить новый.
route-pick-slot = Выберите гнездо
route-pick-signal = Выберите сигнал
route-no-signal = нет сигнала
route-no-signals-yet = Сигналов для слежения пока нет. Создайте сигнал, и он появится здесь; до тех пор гнездо показывает ноль.
route-open-signals = Открыть сигналы
route-create-signal = Создать сигнал

## search- — Расширенный поиск

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Расширенный поиск
search-chips-below = Снизу
search-chips-inline = В строке
search-filter-chips = Плашки фильтров
search-placeholder = Поиск по медиатеке

## seek- — Полоса перемотки

seek-item-elapsed = Прошло
seek-item-strip = Полоса
seek-item-ending = Конец
seek-item-duration = Длительность
seek-ending = Конец
    .description = Обратный отсчёт оставшегося времени или полная длительность
seek-ending-remaining = Осталось
seek-ending-total = Всего
seek-playhead = Указатель позиции
    .description = На всю высоту полосы, вплотную к линии или скрыт
seek-playhead-full = Во всю высоту
seek-playhead-line = Линия
seek-playhead-max-height = Макс. высота указателя
    .description = Ограничивает полную метку, по центру линии; 0 — на всю панель
seek-playhead-off = Выкл.
seek-playhead-width = Ширина указателя
    .description = Ширина движущейся метки позиции
seek-rounding = Скругление
    .description = Радиус углов линии, вплоть до капсулы при половине толщины
seek-scrobble-marker = Отметка скроббла
    .description = Тонкая линия там, где трек засчитывается как скробблинг в Last.fm
seek-bookmarks = Закладки
    .description = Закладки играющего трека уголками под линией: щелчок переходит к закладке, правый щелчок — правка
seek-show-timings = Показывать время
seek-dash-length = Длина штриха
    .description = Длина штриха подводки и такого же промежутка после него
seek-lead-in = Запас буфера
    .description = Как рисуется ещё не заполненная часть буфера станции — отрезок слева от ленты
seek-lead-in-dashed = Пунктир
seek-lead-in-faint = Бледно
seek-lead-in-hidden = Скрыт
seek-lead-in-sweep = Прогон запаса
    .description = Градиент, бегущий по ещё не заполненной части, как у полосы загрузки
seek-section-live = Эфир
seek-thickness = Толщина
    .description = Высота линии трека
seek-preset-hairline = Тонкая линия
seek-preset-stacked = Стопкой
seek-preset-pill = Таблетка

## settings- — Окно настроек и его страницы

settings-language = Язык
    .description = Язык всех окон, меню и сообщений
    .keywords = язык перевод локализация локаль
settings-language-system = (Язык системы)
settings-language-search = Поиск языков
    .description = Начните вводить, чтобы сузить список языков
settings-window-title = zyv - Настройки
settings-search-no-matches = Ничего не найдено по запросу «{ $text }»
    .description = Показывается, когда ни одна настройка не подходит под поиск
settings-search-scope = Искать только на открытой странице
    .description = Ограничить поиск открытой страницей
settings-page-appearance = Внешний вид
settings-page-application = Приложение
settings-page-audio = Звук
settings-page-development = Разработка
settings-page-integrations = Интеграции
settings-page-keymap = Сочетания клавиш
settings-page-library = Медиатека
settings-page-mcp = MCP
settings-page-ml-models = Модели ML
settings-page-playback = Воспроизведение
settings-page-plugins = Плагины
settings-page-providers = Поставщики
settings-page-radio = Радио
settings-page-shader = Шейдер
settings-page-storage = Хранилище
settings-page-workspace = Рабочая область
settings-appearance-backdrop-all-windows = Все окна
    .description = Показывать фон и сквозь дочерние окна, а не только сквозь главное
settings-appearance-backdrop-strength = Сила фона
    .description = Насколько сильно обои рабочего стола видны за панелями
settings-appearance-milkdrop-beat-sensitivity = Чувствительность к ритму
    .description = Насколько легко фон слышит удар; при больших значениях он реагирует на более мягкие удары
settings-appearance-milkdrop-color = Цвет
    .description = Откуда фон берёт цвета: из пресета, темы, палитры или играющей обложки
settings-appearance-milkdrop-duration = Длительность пресета
    .description = Сколько играет каждый пресет, прежде чем фон перейдёт к следующему
settings-appearance-milkdrop-enabled = Фон Milkdrop
    .description = Рисовать визуализацию Milkdrop за всем окном, пока играет музыка
settings-appearance-milkdrop-error-title = Не удалось запустить фон Milkdrop
settings-appearance-milkdrop-fade-duration = Время перехода
    .description = Сколько фон угасает при паузе или остановке и сколько появляется при воспроизведении
settings-appearance-milkdrop-flip-horizontal = Отразить по горизонтали
    .description = Зеркально отразить фон слева направо
settings-appearance-milkdrop-flip-vertical = Отразить по вертикали
    .description = Зеркально отразить фон сверху вниз
settings-appearance-milkdrop-fps = Частота кадров
    .description = Сколько кадров в секунду рисует фон; меньшая частота дешевле
    .keywords = кадры fps частота плавность
settings-appearance-milkdrop-hard-cuts = Резкие смены
    .description = Позволять сильному удару сразу переключать на следующий пресет
settings-appearance-milkdrop-idle = В простое
    .description = Что делает фон, пока воспроизведение на паузе или остановлено
settings-appearance-milkdrop-locked = Зафиксировать пресет
    .description = Оставаться на текущем пресете, а не переходить дальше
settings-appearance-milkdrop-preset = Пресет
    .description = Пресет, который фон показывает сейчас; выберите другой или добавьте его в избранное
settings-appearance-milkdrop-rotation = Ротация
    .description = Какие пресеты перебирают «Следующий», «Предыдущий» и смена по таймеру
settings-appearance-milkdrop-scale = Масштаб отрисовки
    .description = Разрешение отрисовки фона относительно окна; меньше — дешевле
settings-appearance-milkdrop-strength = Сила
    .description = Насколько непрозрачен фон поверх фона окна
settings-appearance-border = Граница
    .description = Ширина границы, которую наследует каждая панель, с каждой стороны
settings-appearance-chrome-side = Сторона кнопок окна
    .description = На каком конце собственного заголовка zyv находятся кнопки; рисуется там, где композитор не оформляет окно, и в дочерних окнах без рамки
settings-appearance-chrome-side-left = Слева
    .description = Разместить кнопки окна на левом конце заголовка
settings-appearance-chrome-side-right = Справа
    .description = Разместить кнопки окна на правом конце заголовка
settings-appearance-chrome-style = Стиль кнопок окна
    .description = Как выглядят кнопки собственного заголовка zyv; рисуется там, где композитор не оформляет окно, и в дочерних окнах без рамки
settings-appearance-cjk-fonts-note = Текст на китайском, японском и корейском выводится медленным запасным шрифтом. Установите пакет шрифтов CJK: fonts-noto-cjk в Debian и Ubuntu, google-noto-sans-cjk-fonts в Fedora, noto-fonts-cjk в Arch, noto-sans-cjk-fonts в openSUSE
settings-appearance-cjk-fonts-title = Не найден шрифт CJK обычного начертания
settings-appearance-colors-locked-note = Тема по песне включена, поэтому эти цвета задаёт играющий трек, и экспорт сохраняет их. Выключите её выше, чтобы изменить цвета
settings-appearance-design-mode = Режим дизайна
    .description = Разблокировать макет, чтобы панели можно было перемещать, делить и переставлять
settings-appearance-font = Шрифт
    .description = Гарнитура всего текста программы
settings-appearance-font-size = Размер шрифта
    .description = Базовый размер текста, от которого масштабируется каждое окно
    .keywords = текст масштаб увеличение размер шрифт
settings-appearance-hide-menubar = Скрыть строку меню
    .description = Скрыть строку меню; нажмите Alt, чтобы вернуть её
settings-appearance-inverse-from-dark = Инверсия тёмной темы
    .description = Получить палитру этой темы из цветов тёмной темы
settings-appearance-inverse-from-light = Инверсия светлой темы
    .description = Получить палитру этой темы из цветов светлой темы
settings-appearance-keep-theme = Сохранять тему
    .description = Не давать теме по песне переключать светлую и тёмную тему
settings-appearance-margin = Внешний отступ
    .description = Место, которое каждая панель оставляет вокруг рамки, с каждой стороны
settings-appearance-os-decorations = Рамки системы
    .description = Использовать собственные заголовок и рамку окна рабочего стола
settings-appearance-bare-child-windows = Дочерние окна без рамки
    .description = Открывать дочерние окна, например настройки и откреплённые панели, без заголовка
settings-appearance-child-titlebar = Заголовок дочерних окон
    .description = Дать дочерним окнам без рамки тонкий заголовок с кнопкой закрытия
settings-appearance-padding = Внутренний отступ
    .description = Место, которое каждая панель оставляет между рамкой и содержимым, с каждой стороны
settings-appearance-palette-export = Экспорт
    .description = Сохранить показанные здесь цвета в файл палитры
settings-appearance-palette-import = Импорт
    .description = Загрузить файл палитры в редактируемую тему
settings-appearance-panel-seams = Швы панелей
    .description = Рисовать тонкие разделители между соседними панелями
settings-appearance-resize-border = Рамка изменения размера
    .description = Позволять менять размер окон без рамки, перетаскивая их края
settings-appearance-rounding = Скругление
    .description = Насколько скруглены углы каждой панели
settings-appearance-section-colors = Цвета
    .description = Палитра действующей темы, цвет за цветом
settings-appearance-section-frame = Рамка
    .description = Отступы, границы и скругление, которые наследует каждая панель
settings-appearance-section-interface = Интерфейс
    .description = Меню, кнопки окна и заголовки
settings-appearance-section-milkdrop = Фон Milkdrop
    .description = Визуализация Milkdrop за всей программой, пока играет музыка
settings-appearance-section-theming = Темы
    .description = Светлая или тёмная, и окрашивает ли цвета играющая обложка
settings-appearance-section-transparency = Прозрачность
    .description = Насколько рабочий стол виден сквозь окно
settings-appearance-section-typography = Типографика
    .description = Шрифт и размер текста всей программы
settings-appearance-slider-knob = Ручка ползунка
    .description = Показывать круглую ручку на ползунках
settings-appearance-slider-rounding = Скругление ползунков
    .description = Насколько скруглены концы дорожек ползунков
settings-appearance-song-theming = Тема по песне
    .description = Окрашивать акцентные цвета по обложке играющего трека
settings-appearance-surface-opacity = Непрозрачность поверхности
    .description = Насколько непрозрачны поверхности панелей
settings-appearance-theme = Тема
    .description = Тёмная, светлая или как в системе. Редактор цветов меняет ту палитру, которую сейчас показывает приложение
    .keywords = тёмная светлая режим цвета тема
settings-appearance-theme-dark = Тёмная
    .description = Всегда использовать тёмную палитру
settings-appearance-theme-light = Светлая
    .description = Всегда использовать светлую палитру
settings-appearance-theme-system = Системная
    .description = Следовать светлой или тёмной настройке рабочего стола
settings-application-check-updates = Проверять обновления
    .description = Искать новый выпуск zyv при запуске
settings-application-prerelease-updates = Включая кандидаты в выпуск
    .description = Предлагать кандидаты в выпуск — предварительные сборки для тестирования перед выпуском; сборка-кандидат в любом случае видит следующую
settings-application-download-updates = Скачивать обновления
    .description = Скачивать новый выпуск в фоне, чтобы он был готов к установке
settings-application-enable-ai = Включить функции ИИ
    .description = Включить поддержку MCP и загрузку моделей; их страницы появятся на боковой панели
settings-application-lock-panel-resize = Заблокировать размер панелей
    .description = Не давать перетаскивать швы между панелями
settings-application-menu-entry = Пункт в меню приложений
    .description = Ярлык запуска и привязки файлов для этого AppImage, которые указывают туда, где лежит файл
settings-application-portable-copying = Копирование данных...
    .description = Показывается, пока данные переносятся между переносной папкой и обычной
settings-application-portable-mode = Переносной режим
    .description = Хранить настройки, медиатеку и кэш в папке zyv-data рядом с исполняемым файлом, чтобы плеер переезжал вместе с данными. Выключение возвращает к системной папке, а zyv-data остаётся на месте
settings-application-portable-not-writable = В папку приложения нельзя записывать
    .description = Показывается, когда переносной режим нельзя включить, потому что папка программы доступна только для чтения
settings-application-portable-restart-note = Вступит в силу при следующем запуске; этот сеанс остаётся в текущей папке
settings-application-remain-in-tray = Оставаться в трее
    .description = При закрытии окна zyv продолжает играть в системном трее
settings-application-mini-on-top = Мини-плеер поверх окон
    .description = Держать мини-плеер над другими окнами
settings-application-section-ai = ИИ
    .description = Поддержка MCP и загрузка моделей
settings-application-section-control-socket = Управляющий сокет
    .description = Локальный сокет, через который другие программы управляют zyv
settings-application-section-data = Данные
    .description = Где zyv хранит настройки и медиатеку
settings-application-section-desktop = Рабочий стол
    .description = Как этот AppImage встраивается в рабочий стол
settings-application-section-layout = Макет
    .description = Как ведут себя панели макета
settings-application-section-startup = Запуск
    .description = Что zyv проверяет при запуске
settings-application-section-window = Окно
    .description = Как ведут себя главное окно и мини-окно
settings-application-socket-path = Путь к сокету
    .description = Путь к управляющему сокету; другие программы подключаются сюда, чтобы управлять zyv
settings-audio-broadcast-bitrate = Битрейт
    .description = Сколько кодировщик MP3 тратит на секунду потока
settings-audio-broadcast-enable = Трансляция на Icecast
    .description = Отправлять играющее на сервер Icecast как прямой поток
settings-audio-broadcast-host-placeholder = хост icecast
settings-audio-broadcast-login = Вход источника
    .description = Имя пользователя и пароль источника, которых ждёт сервер
settings-audio-broadcast-mount = Точка монтирования
    .description = Точка монтирования, к которой подключаются слушатели, и название, которое объявляет поток
settings-audio-broadcast-name-placeholder = Название потока
settings-audio-broadcast-password-placeholder = Пароль источника
settings-audio-broadcast-port-invalid = { $text } — не номер порта от 0 до 65535, поэтому сервер ищется на порту 8000
settings-audio-broadcast-server = Сервер
    .description = Имя хоста и порт сервера Icecast
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Плавный переход
    .description = Сколько длится переход одного трека в другой; ноль — воспроизведение без пауз
settings-audio-equalizer-note = Настройте звук полосами эквалайзера, от низов до верхов
settings-audio-exclusive-mode = Монопольный режим
    .description = Занять устройство вывода только для zyv, чтобы никто больше не микшировал и не передискретизировал звук
settings-audio-fade-inside-albums = Переход внутри альбомов
    .description = Плавно сводить и треки одного альбома, а не играть их без пауз
    .keywords = плавный переход без пауз кроссфейд сведение
settings-audio-open-equalizer = Открыть эквалайзер
    .description = Открыть окно эквалайзера
settings-audio-output-buffer = Буфер вывода
    .description = Сколько звука ставится в очередь для устройства; больший буфер избегает выпадений, меньший быстрее откликается
settings-audio-output-buffer-default = По умолчанию (10 мс)
    .description = Оставить выводу его обычный период в 10 мс
settings-audio-output-device = Устройство
    .description = Устройство, через которое играет zyv
    .description-default = Системное значение по умолчанию следует настройке рабочего стола
    .description-linux = Монопольный режим занимает звуковую карту прямо через ядро, поэтому в списке звуковые карты, а не выходы рабочего стола. У Bluetooth и других устройств звукового сервера нет карты, которую можно занять, и они видны только при выключенном монопольном режиме
    .description-other = Монопольному выводу нужен прямой доступ к звуковой карте, а эта система его не даёт; в списке выходы рабочего стола
settings-audio-output-device-system-default = Системное по умолчанию
    .description = Играть через устройство, выбранное в настройках рабочего стола
settings-audio-output-experimental-badge = Экспериментально
    .description = Отмечает параметр вывода, который может работать не на всех устройствах
settings-audio-output-experimental-tooltip = Этот параметр пока экспериментальный и может работать не со всеми устройствами
settings-audio-output-format = Формат вывода
    .description = Формат отсчётов, отправляемых на устройство
settings-audio-output-format-f32 = 32 бита, с плавающей точкой
settings-audio-output-format-s16 = 16 бит, целое
settings-audio-output-format-s32 = 32 бита, целое
settings-audio-output-format-widest = Самый широкий, какой примет устройство
settings-audio-output-issue-tooltip = Вывод сообщил о проблеме; см. состояние выше
settings-audio-output-mode-exclusive = Монопольный
settings-audio-output-mode-shared = Общий
settings-audio-output-not-built = Недоступно в этой сборке
    .description = Показывается, когда эта сборка zyv не поддерживает выбранный вывод
settings-audio-output-rate-follow = Как у файла
    .description = Отправлять каждый трек с его собственной частотой дискретизации, без передискретизации
settings-audio-output-sample-rate = Частота дискретизации
    .description = Частота, на которой работает устройство; треки с другой частотой передискретизируются
settings-audio-output-status-error-hint = Выберите другое устройство или выключите монопольный режим
settings-audio-output-status-error-title = Нет вывода
settings-audio-output-status-idle-hint = Вывод откроется, когда начнётся воспроизведение
settings-audio-output-status-idle-title = Ничего не играет
settings-audio-replaygain-level-by = Выравнивать по
    .description = Выравнивать громкость по трекам, по альбомам или никак
settings-audio-replaygain-measure-missing-button = Измерить недостающие
    .description = Измерить треки, у которых ещё нет значений ReplayGain
settings-audio-replaygain-measure-new = Измерять новые файлы
    .description = Измерять громкость файлов по мере их попадания в медиатеку
settings-audio-replaygain-measuring-progress = Измерение { $done } из { $total }
    .description = Насколько продвинулось измерение громкости
settings-audio-replaygain-measuring-start = Запуск измерения...
    .description = Показывается, пока измерение подсчитывает треки
settings-audio-replaygain-mode-album = Альбом
settings-audio-replaygain-mode-off = Выкл.
settings-audio-replaygain-mode-track = Трек
settings-audio-replaygain-preamp = Предусиление
    .description = Дополнительное усиление поверх поправки ReplayGain
    .keywords = усиление громкость уровень прибавить
settings-audio-replaygain-save = Сохранять измеренные усиления
    .description = Куда записываются измеренные усиления: в базу данных медиатеки или в теги самих файлов
settings-audio-replaygain-status-measured = Усиление есть у всех треков ({ $total }); измерено: { $measured }
settings-audio-replaygain-status-tagged = Усиление из тегов есть у всех треков ({ $total })
settings-audio-replaygain-untagged = Файлы без тегов
    .description = Усиление для треков, у которых нет значений ReplayGain
settings-audio-section-broadcast = Трансляция
    .description = Транслировать играющее на сервер Icecast
settings-audio-section-equalizer = Эквалайзер
    .description = Коррекция тембра по частотным полосам
settings-audio-section-output = Вывод
    .description = Устройство, формат и частота, через которые играет zyv
settings-audio-section-playback = Воспроизведение
    .description = Управление, плавный переход и воспроизведение без пауз
settings-audio-section-replaygain = ReplayGain
    .description = Выравнивание громкости по измеренным усилениям
settings-audio-transport = Управление
    .description = Играть, ставить на паузу, перематывать и выбирать случайный трек прямо отсюда
settings-integrations-discord-enable = Включить Rich Presence
    .description = Показывать, что вы слушаете, в профиле Discord
settings-integrations-discord-first-line = Первая строка
    .description = Шаблон первой строки статуса, например название
settings-integrations-discord-hover-line = Подсказка обложки
    .description = Шаблон текста при наведении на обложку
settings-integrations-discord-line-off = Пусто, поэтому карточка опускает эту строку
settings-integrations-discord-line-preview = Предпросмотр: { $line }
    .description = Как строка выглядит для играющего трека
settings-integrations-discord-second-line = Вторая строка
    .description = Шаблон второй строки статуса, например исполнитель и альбом
settings-integrations-discord-show-lastfm = Кнопка Last.fm
    .description = Добавить кнопку со ссылкой на трек на Last.fm
settings-integrations-discord-show-youtube = Кнопка YouTube
    .description = Добавить кнопку, которая ищет трек на YouTube
settings-integrations-discord-status-line = Строка статуса
settings-integrations-discord-status-line-app = Название приложения
settings-integrations-discord-status-line-first = Первая строка
settings-integrations-discord-status-line-second = Вторая строка
settings-integrations-ffmpeg-binary = Исполняемый файл FFmpeg
    .description = Программа ffmpeg для преобразования треков; оставьте пустым, чтобы использовать ту, что в PATH
settings-integrations-ffmpeg-fail-note = Проверьте путь или установите ffmpeg из пакетов вашего дистрибутива
settings-integrations-ffmpeg-fail-title = ffmpeg не запустился
settings-integrations-ffmpeg-missing-note = Для преобразования треков нужен ffmpeg. Установите его из пакетов дистрибутива или укажите путь выше
settings-integrations-ffmpeg-missing-note-flatpak = Для преобразования треков нужен ffmpeg. Положите исполняемый файл ffmpeg в папку данных zyv и укажите путь выше
settings-integrations-ffmpeg-missing-title = ffmpeg не установлен
settings-integrations-ffmpeg-ok-note = ffmpeg работает; треки можно преобразовывать
settings-integrations-ffmpeg-reveal = Показать папку данных
    .description = Открыть папку данных zyv, куда кладётся собственный ffmpeg
settings-integrations-ffmpeg-test = Проверить
    .description = Один раз запустить ffmpeg, чтобы проверить, что он работает
settings-integrations-lastfm-api-key-row = Ключ API
    .description = Ключ API вашего собственного приложения Last.fm, используется вместо встроенного
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } сердечко
        [few] { $n } сердечка
        [many] { $n } сердечек
       *[other] { $n } сердечка
    }
    .description = Число любимых треков
settings-integrations-lastfm-import-loved = Импортировать любимые треки
    .description = Отметить в медиатеке как избранные треки, которые вы полюбили на Last.fm
settings-integrations-lastfm-import-plays = Импортировать прослушивания
    .description = Добавить ваши прослушивания с Last.fm в историю прослушиваний медиатеки
settings-integrations-lastfm-import-plays-button = Импортировать
    .description = Начать импорт числа прослушиваний с Last.fm
settings-integrations-lastfm-intro-builtin = Подключите аккаунт Last.fm: разрешите доступ zyv в браузере, и прослушанные треки будут скробблиться
    .description = Как работает подключение к Last.fm
settings-integrations-lastfm-intro-custom = Подключите аккаунт Last.fm со своим ключом API и секретом: разрешите доступ zyv в браузере, и прослушанные треки будут скробблиться
    .description = Как работает подключение к Last.fm со своим ключом API
settings-integrations-lastfm-key-placeholder = Ключ API
settings-integrations-lastfm-love-failed = Последний не удался: { $error }
settings-integrations-lastfm-love-pending = Ждут отправки: { $hearts }
    .description = Любимые треки, ещё не отправленные на Last.fm
settings-integrations-lastfm-love-pending-failed = Ждут отправки: { $hearts }; последняя попытка: { $error }
settings-integrations-lastfm-secret-placeholder = Общий секрет
settings-integrations-lastfm-secret-row = Общий секрет
    .description = Общий секрет вашего собственного приложения Last.fm
settings-integrations-lastfm-status-elsewhere = Подключено в другой установке zyv; каждая авторизуется под своим API-идентификатором, поэтому подключите и эту
settings-integrations-librefm-intro = Подключите аккаунт Libre.fm: разрешите доступ zyv в браузере, и прослушанные треки будут скробблиться после прохождения порога
    .description = Как работает подключение к Libre.fm
settings-integrations-listenbrainz-get-token = Получить токен
    .description = Открыть страницу настроек ListenBrainz, где показан ваш токен пользователя
settings-integrations-listenbrainz-intro = Вставьте токен пользователя со страницы настроек ListenBrainz; прослушивание отправляется, когда воспроизведение проходит порог
    .description = Как работает подключение к ListenBrainz
settings-integrations-listenbrainz-token-placeholder = Токен
settings-integrations-listenbrainz-token-row = Токен пользователя
    .description = Токен пользователя, с которым zyv отправляет прослушивания в ваш аккаунт ListenBrainz
settings-integrations-love-favourites = Любить избранное
    .description = Отмечать трек любимым на Last.fm, когда вы добавляете его в избранное, и снимать отметку, когда убираете
settings-integrations-scrobble-connect = Подключить
    .description = Разрешить доступ zyv в браузере
settings-integrations-scrobble-disconnect = Отключить
    .description = Забыть аккаунт; больше ничего туда не скробблится
settings-integrations-scrobble-finish-connecting = Завершить подключение
    .description = Завершите, когда разрешите доступ zyv в браузере
settings-integrations-scrobble-reconnect = Переподключить
    .description = Снова разрешить доступ zyv в браузере
settings-integrations-scrobble-status-checking = Проверка токена
settings-integrations-scrobble-status-confirming = Подтверждение...
settings-integrations-scrobble-status-connected = Подключено как { $username }
settings-integrations-scrobble-status-failed = Подключение не удалось: { $error }
settings-integrations-scrobble-status-invalid = { $service } отклонил этот токен
settings-integrations-scrobble-status-not-connected = Не подключено
settings-integrations-scrobble-status-rejected = { $service } отклонил сеанс; подключитесь снова
settings-integrations-scrobble-status-requesting = Запрос токена...
settings-integrations-scrobble-status-waiting = Разрешите доступ zyv в браузере, затем завершите подключение
settings-integrations-scrobble-threshold = Порог скробблинга
    .description = Какая часть трека должна прозвучать, чтобы он засчитался как прослушивание
settings-integrations-scrobble-tracks = Скробблить треки
    .description = Отправлять воспроизводимые треки в подключённые сервисы
settings-integrations-scrobble-working = Выполняется...
    .description = Ожидание ответа сервиса
settings-integrations-section-conversion = Преобразование
    .description = Программа ffmpeg для преобразования треков
settings-integrations-section-discord = Discord Rich Presence
    .description = Показывать играющее в профиле Discord
settings-integrations-section-lastfm = Last.fm
    .description = Скробблинг, любимые треки и импорт для вашего аккаунта Last.fm
settings-integrations-section-librefm = Libre.fm
    .description = Скробблинг в ваш аккаунт Libre.fm
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Прослушивания, отправляемые в ваш аккаунт ListenBrainz
settings-integrations-section-scrobbling = Скробблинг
    .description = Отправлять ли воспроизведённые треки в подключённые сервисы и когда
settings-integrations-subsonic-connect = Подключить
    .description = Проверить адрес сервера и вход и прочитать медиатеку сервера
settings-integrations-subsonic-credentials = Вход
    .description = Аккаунт на сервере; пароль хранится в accounts.json, а не в settings.json
settings-integrations-subsonic-name = Название
    .description = Под каким названием сервер известен в zyv; если пусто, используется имя хоста
settings-integrations-subsonic-name-placeholder = Название
settings-integrations-subsonic-new = Новый сервер
    .description = Сервер, у которого ещё нет названия и адреса
settings-integrations-subsonic-password-placeholder = Пароль
settings-integrations-subsonic-remove = Удалить сервер
    .description = Забыть этот сервер и убрать его треки из медиатеки
settings-integrations-subsonic-server = Сервер
    .description = Адрес сервера Subsonic, например https://music.example.com
settings-integrations-subsonic-status-failed = Не удалось связаться с сервером: { $error }
settings-integrations-subsonic-status-ok = Подключено к { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } трек, последняя синхронизация { $date }
        [few] { $n } трека, последняя синхронизация { $date }
        [many] { $n } треков, последняя синхронизация { $date }
       *[other] { $n } трека, последняя синхронизация { $date }
    }
settings-integrations-subsonic-sync-failed = Синхронизация не удалась: { $error }
settings-integrations-subsonic-sync-never = Ни разу не синхронизировано
    .description = Медиатека этого сервера ещё не прочитана
settings-integrations-subsonic-sync-now = Синхронизировать
    .description = Спросить у сервера, что на нём есть, и привести медиатеку в соответствие; треки, которых он больше не перечисляет, удаляются
settings-integrations-subsonic-syncing = Синхронизация альбома { $done } из { $total }
    .description = Насколько продвинулась синхронизация с сервером
settings-integrations-subsonic-syncing-start = Синхронизация: запрос альбомов у сервера...
    .description = Показывается, пока сервер ещё перечисляет свои альбомы и их число неизвестно
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Использовать этот сервер
    .description = Читать его медиатеку и играть с него; если выключено, его треки остаются в медиатеке скрытыми
settings-integrations-subsonic-user-placeholder = Имя пользователя
settings-keymap-clash = { $chord } уже назначено на «{ $other }»; сработает только одно из них
    .description = Показывается, когда записанное сочетание уже назначено другой команде
settings-keymap-not-bound = Не назначено
    .description = Показывается для команды без сочетания
settings-keymap-recording = Нажмите клавиши
    .description = Показывается, пока zyv ждёт новое сочетание
settings-keymap-restore = Восстановить
    .description = Вернуть этой команде исходные клавиши
settings-keymap-restore-all = Восстановить все сочетания
    .description = Вернуть всем командам исходные клавиши, включая те, для которых в этой сборке уже нет строки
settings-keymap-section-defaults = По умолчанию
    .description = Восстановить исходные сочетания или отменить последний сброс
settings-keymap-undo = Отменить
    .description = Вернуть сочетания, отброшенные последним сбросом
settings-keymap-undo-last = Отменить последний сброс
    .description = Вернуть сочетания, отброшенные последним сбросом, строки или всех
settings-library-acoustic-all-described = Все треки ({ $total }) описаны: { $label }
    .description = Показывается, когда у всех треков есть акустическое описание
settings-library-acoustic-auto = Описывать новые файлы
    .description = Описывать файлы по мере попадания в медиатеку
settings-library-acoustic-enable = Описывать звучание треков
    .description = Определять, как звучит каждый трек, чтобы находить похожие треки и перемешивать их вместе
settings-library-acoustic-extractor = Экстрактор
    .description = Какой экстрактор описывает треки: быстрый встроенный или скачанная модель
settings-library-acoustic-extractor-model = Модель
    .description = Описывать треки выбранной скачанной моделью
settings-library-acoustic-fallback = Анализ
    .description = Показывается вместо названия экстрактора, когда названия нет
settings-library-acoustic-partial =
    { $total ->
        [one] { $label }: описано { $done } из { $total } трека
        [few] { $label }: описано { $done } из { $total } треков
        [many] { $label }: описано { $done } из { $total } треков
       *[other] { $label }: описано { $done } из { $total } трека
    }
    .description = Показывается, пока у части треков нет акустического описания
settings-library-acoustic-progress = { $running }: { $done } из { $total }
    .description = Насколько продвинулся акустический проход
settings-library-acoustic-progress-start = { $running }: выясняется, чего не хватает...
    .description = Показывается, пока акустический проход подсчитывает треки, которые ещё нужно описать
settings-library-acoustic-save = Сохранять описания
    .description = Куда записываются описания: в базу данных медиатеки или в теги самих файлов
settings-library-add-folder = Папка...
    .description = Добавить папку с музыкой в медиатеку
settings-library-add-subsonic = Сервер Subsonic...
    .description = Добавить сервер Subsonic в медиатеку
settings-library-col-source = Источник
    .description = Заголовок столбца источников
settings-library-duplicates = Дубликаты...
    .description = Найти треки, которые есть в медиатеке больше одного раза
settings-library-embed-button = Встроить сохранённые метаданные...
    .description = Открыть окно, которое записывает сохранённые метаданные в файлы
settings-library-exclude-col = Исключено
settings-library-exclude-intro = Файлы и папки, подходящие под эти шаблоны, не попадают в медиатеку. Шаблон без косой черты совпадает с именем где угодно; шаблон с косой чертой сверяется от корня каждой исходной папки. Регистр не учитывается, а подходящая папка пропускается целиком.
    .description = Что делают шаблоны исключения и как они совпадают
settings-library-exclude-invalid = Не удаётся прочитать шаблон: { $reason }
    .description = Показывается, когда шаблон исключения не удаётся прочитать
settings-library-exclude-none = Ничего не исключено
settings-library-exclude-nudge = Пересканируйте, чтобы применить изменённые шаблоны
    .description = Показывается, когда шаблоны исключения отличаются от тех, что были при открытии страницы
settings-library-exclude-placeholder = *.tmp или Live/**
settings-library-folder-col-albums = Альбомы
    .description = Заголовок столбца альбомов
settings-library-folder-col-size = Размер
    .description = Заголовок столбца размера
settings-library-folder-col-tracks = Треки
    .description = Заголовок столбца треков
settings-library-folders-intro = Папки и серверы, из которых zyv читает музыку
    .description = Что содержит список источников
settings-library-genre-separator-nudge = Пересканируйте, чтобы разделить жанры, которые уже есть в медиатеке
    .description = Показывается, когда разделение жанров отличается от того, что было при открытии страницы
settings-library-merge-case = Объединять варианты регистра
    .description = Считать одним исполнителем, альбомом или жанром имена, которые отличаются только регистром букв
settings-library-no-sources = Источников пока нет
    .description = Показывается, когда в медиатеке ещё нет папок и серверов
settings-library-portal-hint = Чтобы дать zyv прямой доступ, выполните эту команду, перезапустите zyv и добавьте папку снова:
settings-library-portal-note = Папка, выбранная через портал, в другом сеансе может оказаться по новому пути, а изменения внутри неё могут остаться незамеченными.
settings-library-portal-title = zyv обращается к этой папке через файловый портал
settings-library-repair-tags = Исправить теги...
    .description = Открыть окно исправления тегов, чтобы починить повреждённые или неверно закодированные теги
settings-library-section-sources = Источники
    .description = Папки и серверы, из которых читает медиатека
settings-library-section-stored-metadata = Сохранённые метаданные
    .description = Запись того, что хранит медиатека, обратно в файлы
settings-library-section-tempo = Анализ темпа
    .description = Измерение темпа треков, у которых его нет в тегах
settings-library-source-off = Выкл.
settings-library-source-on = Вкл.
settings-library-source-synced = Синхронизировано { $date }
    .description = Когда источник в последний раз синхронизировался
settings-library-split-genres = Разделять жанры по запятым и косым чертам
    .description = Разделять жанровые теги вида «Rock/Pop» или «Jazz, Soul» на отдельные жанры
settings-library-subsonic-add-note = Работает с Navidrome, Airsonic, gonic и любым другим сервером, поддерживающим API Subsonic
settings-library-subsonic-add-title = Добавить сервер Subsonic
settings-library-tempo-auto = Измерять новые файлы
    .description = Измерять темп файлов по мере их попадания в медиатеку
settings-library-tempo-enable = Измерять темп
    .description = Измерять темп треков, в тегах которых его нет
settings-library-tempo-progress = Измерение { $done } из { $total }
    .description = Насколько продвинулся проход темпа
settings-library-tempo-progress-start = Темп: выясняется, чего не хватает...
    .description = Показывается, пока проход темпа подсчитывает треки, которые ещё нужно измерить
settings-library-tempo-refused = . Не удалось измерить: { $count }
    .description = Треки, которые проход темпа не смог измерить
settings-library-tempo-retry = Повторить для отказавших
    .description = Снова попробовать треки, которые не удалось измерить
settings-library-tempo-status-measured = Темп есть у всех треков ({ $total }); измерено: { $measured }
settings-library-tempo-status-measured-some = Темп есть у { $covered } из { $total }; измерено: { $measured }
settings-library-tempo-status-none = Темпа пока нет ни у одного трека (всего: { $total })
settings-library-tempo-status-partial = Темп есть у { $covered } из { $total } (измерено: { $measured }); осталось измерить: { $missing }
settings-library-tempo-status-tagged = Темп из тегов есть у всех треков ({ $total })
settings-library-tempo-status-tagged-some = Темп из тегов есть у { $covered } из { $total }
settings-library-unreachable-tip = Эта папка сейчас недоступна
settings-library-watch-folders = Следить за папками
    .description = Подхватывать изменения в папках медиатеки сразу, как они происходят
    .keywords = inotify слежение мониторинг пересканирование автоматически
settings-library-watch-over-budget = Выключено: библиотека охватывает папок: { $folders }, и каждой нужно одно наблюдение за файлами Linux — больше, чем { $budget }, которые приложение возьмёт из общего лимита системы. Пересканируйте вручную, чтобы учесть изменения
settings-library-write-stored = Записать сохранённое в файлы
    .description = Встроить в сами файлы тексты песен, усиления и описания, которые хранит медиатека
settings-show-readings = Показывать чтения
    .description = Показывать латинизированное чтение под японскими, китайскими и корейскими именами
settings-mcp-client-config = Конфигурация клиента
    .description = Вставьте в список серверов клиента MCP (Claude Code, Claude Desktop или любого другого), чтобы он мог спрашивать zyv о медиатеке, о том, что играет, и управлять воспроизведением. zyv должен быть запущен; инструменты работают через его управляющий сокет
settings-mcp-enable = Включить сервер MCP
    .description = Отвечать на вызовы инструментов от подключённых клиентов MCP. Прокси проверяет это при каждом вызове, поэтому, пока параметр выключен, клиенты получают отказ с причиной; конфигурацию ниже можно настроить в любом случае
settings-mcp-plugins = Разрешить клиентам MCP пользоваться плагинами
    .description = Разрешить подключённым клиентам просматривать плагины, искать в них и выполнять объявленные ими действия. Ответ плагина доходит до модели как есть, а действие влияет на сервис плагина так же, как выбор в меню. Каждое действие клиента показывает уведомление
settings-mlmodels-checking = Проверка...
    .description = Показывается, пока zyv проверяет выбранный файл модели
settings-mlmodels-choose-file = Выбрать файл
    .description = Выбрать на диске файл весов модели
settings-mlmodels-custom-description-empty = Укажите zyv собственный чекпойнт PANNs CNN10 в формате safetensors. Он читается на месте и называется по хешу, поэтому второй чекпойнт описывает медиатеку отдельно, а не повторно использует координаты первого
settings-mlmodels-download-failed = Не удалось скачать { $label }: { $reason }
settings-mlmodels-downloading = Загрузка { $label }: { $done } из { $total }
    .description = Насколько продвинулась загрузка модели
settings-mlmodels-stopping = Остановка загрузки { $label }...
    .description = Показывается, пока загрузка модели останавливается
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = Не удалось скачать словарь: { $reason }
settings-dictionary-downloading = Загрузка словаря: { $done } из { $total }
    .description = Насколько продвинулась загрузка словаря
settings-dictionary-heading = Латинизация
settings-dictionary-not-offered = . В этой сборке недоступен для загрузки.
settings-dictionary-stopping = Остановка загрузки...
    .description = Показывается, пока загрузка словаря останавливается
settings-mlmodels-fallback-model = модель
    .description = Используется вместо названия модели, когда его нет
settings-mlmodels-fallback-the-model = Модель
    .description = Используется в начале предложения вместо названия модели, когда его нет
settings-mlmodels-kind-custom = Своя
    .description = Модель, загруженная из выбранного вами файла
settings-mlmodels-kind-recommended = Рекомендуемая
    .description = Модель, которую zyv советует для этой задачи
settings-mlmodels-pass-stopped = Последний проход остановлен: { $reason }
    .description = Показывается, когда последний проход анализа завершился досрочно
settings-mlmodels-weights-file = Файл весов
    .description = Файл весов своей модели
settings-playback-continuation-continue = Продолжать
    .description = Когда очередь закончится, играть дальше по списку, с которого она началась, затем остальную медиатеку
settings-playback-continuation-off = Выкл.
    .description = Когда очередь закончится, воспроизведение остановится
settings-playback-continuation-weighted = Взвешенно
    .description = Когда очередь закончится, брать треки из всей медиатеки: сначала ни разу не игранные, недавно прослушанные — в последнюю очередь
settings-playback-keep-playing = Продолжать игру
    .description = Что играет, когда очередь закончилась
settings-playback-live-buffer = Буфер эфира
    .description = Насколько далеко назад хранится прямой поток, чтобы его можно было поставить на паузу и перемотать.
    .keywords = поток радио задержка буфер
settings-playback-live-buffer-memory = Занимает примерно от { $low } до { $high } памяти.
    .description = Память, которую занимает буфер эфира при обычных битрейтах потоков
settings-playback-live-buffer-playing = { $size } для играющего сейчас потока.
    .description = Память, которую занимает буфер эфира для играющего сейчас потока
settings-playback-live-buffer-cap = Не больше { $cap }.
    .description = Наибольший объём памяти, который может занять буфер эфира
settings-playback-capture-album = Альбом для записей
    .description = Тег альбома для сохранённых песен; %station% подставляет название станции, а пустое поле не записывает альбом
settings-playback-capture-buffer-title = Буфер эфира короче большинства песен
settings-playback-capture-buffer-note = Буфер эфира вмещает { $buffer }, поэтому более длинные песни сохраняются обрезанными. { $default } хватает на большинство песен
settings-playback-capture-album-placeholder = Оставьте пустым
settings-playback-capture-choose = Выбрать папку...
    .description = Выбрать папку для сохранённых песен
settings-playback-capture-enable = Сохранять песни из потоковых источников
    .description = Сохранять каждую песню со станции или из потока в отдельный файл
settings-playback-capture-caveat = Песни разделяются там, где меняется название в потоке, поэтому начало или конец песни может обрезаться, если станция присылает названия с опозданием
    .description = Почему сохранённая песня может начинаться или заканчиваться с небольшим сдвигом
settings-playback-capture-folder = Папка записей
    .description = Папка для сохранённых песен
settings-playback-capture-library = Добавлять в медиатеку
    .description = Сделать папку записей источником медиатеки, чтобы сохранённые песни появлялись вместе с остальными. Выключение убирает их из медиатеки, но не с диска.
settings-playback-capture-library-held = Папка записей находится внутри { $source }, поэтому сохранённые песни всё равно попадают в медиатеку
    .description = Показывается, когда папка медиатеки уже содержит папку записей
settings-playback-capture-pattern = Имена записей
    .description = Как называются сохранённые песни и как они раскладываются по папкам
settings-playback-capture-pattern-date = %date% — день, когда песня сохранена
    .description = Что означает заполнитель даты
settings-playback-capture-pattern-preview = Предпросмотр: { $name }
    .description = Как назвалась бы песня, сохранённая сейчас
settings-playback-capture-pattern-station = %station% — название станции
    .description = Что означает заполнитель станции
settings-playback-capture-pattern-source = %source% — собственное название потока
    .description = Что означает заполнитель источника
settings-playback-section-capture = Запись
    .description = Сохранение песен, играющих из потоковых источников
settings-playback-play-order = Порядок воспроизведения
    .description = В каком порядке играет очередь
settings-playback-rating-scale = Шкала оценок
    .description = Как показываются и вводятся оценки
settings-playback-rating-scale-numeric = 0–10
    .description = Оценивать от 0 до 10
settings-playback-rating-scale-stars = Звёзды
    .description = Оценивать пятью звёздами с шагом в половину
settings-playback-restore-last-session = Восстанавливать последний сеанс
    .description = Начинать с той очереди и позиции, на которых вы остановились
settings-playback-section-queue = Очередь
    .description = Как играет очередь и что следует за ней
settings-playback-section-streaming = Потоки
    .description = Буферизация прямых потоков
settings-playback-section-ratings = Оценки
    .description = Как показываются и вводятся оценки
settings-playback-section-stepping = Шаги
    .description = Насколько команды шага сдвигают позицию воспроизведения
settings-playback-step = Размер шага
    .description = Насколько один шаг сдвигает позицию воспроизведения
settings-playback-step-preview = Прослушивание после шага
    .description = Сколько звучит после каждого шага, чтобы было слышно, куда вы попали
settings-playback-section-startup = Запуск
    .description = Что происходит при запуске zyv
settings-playback-shuffle-random = Случайный
    .description = Перемешивать в простом случайном порядке
settings-playback-shuffle-similar = Похожие
    .description = Перемешивать так, чтобы каждый трек вёл к похожему по звучанию
settings-playback-unrated-dots = Точки без оценки
    .description = Показывать бледные точки там, где у трека ещё нет оценки
settings-plugins-enable = Включить плагины
    .description = Разрешить запуск плагинов из папки плагинов. У каждого есть свой переключатель ниже, и каждый работает как программа на этом компьютере с вашими правами
settings-plugins-intro = Плагины добавляют источники, тексты песен и действия в меню. Каждый работает как отдельная программа; включайте плагин, только если доверяете ему
    .description = Что такое плагины и что они умеют
settings-plugins-reveal = Показать папку
    .description = Открыть папку плагинов в файловом менеджере
settings-plugins-guide = Руководство по плагинам
    .description = Открыть в браузере руководство по написанию плагинов
settings-plugins-empty = Плагинов пока нет. Положите папку плагина в папку плагинов
settings-plugins-standing-missing = Отсутствует
    .description = Папки плагина больше нет в папке плагинов
settings-plugins-standing-failed = Ошибка
settings-plugins-standing-changed = Изменён на диске
    .description = Файлы плагина изменились с момента включения; он ждёт вашего одобрения
settings-plugins-standing-stopped = Остановлен после повторных сбоев
    .description = zyv остановил плагин после нескольких сбоев
settings-plugins-standing-needs = Требуется { $programs }
    .description = Плагину нужны программы, которые не установлены
settings-plugins-failed-title = Этот плагин не может работать
settings-plugins-sync-failed = Последняя синхронизация не удалась
settings-plugins-scrobble = Скробблить прослушивания
    .description = Отправлять воспроизводимое этим плагином в ваши сервисы скробблинга. Предлагается, потому что плагин об этом просит
settings-plugins-favourites = Синхронизировать избранное
    .description = Отражать избранное в сервисе плагина
settings-plugins-lookup = Искать песни через
    .description = Какой плагин отвечает, когда вы ищете песню
settings-plugins-lookup-ask = Спрашивать
    .description = Каждый раз спрашивать, какой плагин использовать
settings-plugins-lyrics = Тексты песен
    .description = Запрашивать тексты треков у этого плагина раньше, чем у поставщиков текстов. Предлагается, потому что плагин их отдаёт
settings-plugins-developer = Режим разработчика: пока zyv не закрыт, любое изменение папки этого плагина одобряется само и перезапускает его. Изменение того, что объявляет манифест, по-прежнему выключает плагин
    .description = Автоматически одобрять каждое изменение папки этого плагина, пока zyv работает
settings-plugins-synced = Синхронизируемые коллекции
    .description = Коллекции плагина, которые держатся в согласии с медиатекой
settings-plugins-synced-none = Пока ничего не синхронизируется. Включите синхронизацию коллекции в обозревателе источников плагина
settings-plugins-sync-now = Синхронизировать
    .description = Сейчас снова запросить у плагина его коллекции
settings-plugins-library = В медиатеке
    .description = Какие треки плагина попадают в медиатеку
settings-plugins-library-all = Все его треки
    .description = Каждый трек, который предлагает плагин, попадает в медиатеку
settings-plugins-library-saved = Добавленные по одному
    .description = В медиатеку попадают только треки, которые вы добавили
settings-plugins-show-in-library = Показывать в медиатеке
    .description = Показывать треки этого плагина в панелях медиатеки
settings-plugins-card-title = Включить «{ $name }»?
settings-plugins-card-runs = Он работает как программа на этом компьютере с вашими правами. zyv не изолирует его.
    .description = Что значит запустить плагин
settings-plugins-card-source = Добавляет источник { $label }: zyv просматривает, ищет, синхронизирует и воспроизводит его через плагин.
    .description = Что плагин добавляет как источник
settings-plugins-card-scrobbles = Просит скробблить то, что он воспроизводит.
    .description = Плагин просит скробблинг
settings-plugins-card-favourites = Может добавлять свои треки в избранное в своём сервисе, если вы включите «Синхронизировать избранное».
    .description = Плагин может синхронизировать избранное
settings-plugins-card-lyrics = Предлагает тексты для своих треков. zyv запрашивает их, только когда вы их включите.
    .description = Плагин предлагает тексты песен
settings-plugins-card-actions = Добавляет в меню zyv: { $actions }
    .description = Действия меню, которые добавляет плагин
settings-plugins-card-program-found = Использует { $program }, найдено на этом компьютере.
    .description = Программа, которую использует плагин, найденная на этом компьютере
settings-plugins-card-program-missing = Использует { $program }, которого нет в PATH этого компьютера.
    .description = Программа, которую использует плагин и которая не установлена
settings-plugins-card-changed = Изменилось с прошлого включения:
    .description = Список того, что изменилось с прошлого включения плагина
settings-plugins-card-unchanged = Манифест тот же, что в прошлый раз. Изменились другие файлы в папке.
    .description = Показывается, когда изменились только файлы, кроме манифеста
settings-plugins-change-capability-added = Новая возможность: { $name }
    .description = Возможность, которую плагин теперь запрашивает
settings-plugins-change-capability-removed = Убранная возможность: { $name }
    .description = Возможность, которую плагин больше не запрашивает
settings-plugins-change-program = Новая программа: { $program }
    .description = Программа, которую плагин теперь использует
settings-plugins-change-scrobble-on = Теперь просит скробблинг
settings-plugins-change-scrobble-off = Больше не просит скробблинг
settings-plugins-change-entry = Запускается по-другому
    .description = Плагин теперь запускается иначе
settings-plugins-change-action-added = Новое действие: { $label }
    .description = Действие меню, которое плагин теперь добавляет
settings-plugins-change-action-changed = Изменённое действие: { $label }
    .description = Действие меню, которое плагин изменил
settings-plugins-switch-on = Включить
settings-plugins-remove-title = Удалить «{ $name }»?
settings-plugins-remove-body = Его треки, синхронизируемые коллекции и настройки удаляются. Папка остаётся в папке плагинов — удалите её там, чтобы плагин перестал здесь показываться.
settings-plugins-remove-body-missing = Его треки, синхронизируемые коллекции и настройки удаляются. Папки уже нет в папке плагинов, так что здесь он больше не появится.
    .description = Что делает удаление плагина, папки которого уже нет
settings-providers-acoustid = AcoustID
    .description = Опознавать треки по звуковому отпечатку
settings-providers-acoustid-key = Ключ AcoustID
    .description = Ключ вашего приложения AcoustID, нужный для поиска по отпечаткам
settings-providers-acoustid-key-hint = Получите бесплатный ключ на acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Ключ приложения
settings-providers-artist = Last.fm
    .description = Загружать фото и биографии исполнителей с Last.fm
settings-providers-deezer = Deezer
    .description = Загружать обложки и фото исполнителей с Deezer
settings-providers-itunes = iTunes
    .description = Загружать обложки из магазина iTunes
settings-providers-lastfm-art = Last.fm
    .description = Загружать обложки с Last.fm
settings-providers-lrclib = LRCLIB
    .description = Загружать синхронизированные и простые тексты с LRCLIB
settings-providers-lyrics-intro = Тексты ищутся в интернете только для треков, у которых нет собственного текста
    .description = Для чего нужны поставщики текстов
settings-providers-musicbrainz = MusicBrainz
    .description = Искать теги и выпуски в MusicBrainz
settings-providers-save-lyrics = Сохранять загруженные тексты
    .description = Где хранятся тексты, найденные в интернете
settings-providers-save-lyrics-data-folder = Папка данных
    .description = Хранить загруженные тексты в папке данных zyv
settings-providers-save-lyrics-sidecar = Файл рядом
    .description = Сохранять загруженные тексты как файл .lrc рядом с треком
settings-providers-save-lyrics-tag = Тег
    .description = Записывать загруженные тексты в теги трека
settings-providers-section-artist = Исполнитель
    .description = Откуда берутся фото и биографии исполнителей
settings-providers-section-cover-art = Обложки
    .description = Откуда берутся недостающие обложки
settings-providers-section-lyrics = Тексты песен
    .description = Откуда берутся недостающие тексты
settings-providers-section-metadata = Метаданные
    .description = Где ищутся теги
settings-shader-backdrop-all-windows = Все окна
    .description = Рисовать фоновый шейдер и за дочерними окнами
settings-shader-backdrop-enabled = Фоновый шейдер
    .description = Запускать реагирующий на музыку шейдер WGSL поверх фона из обложки, под всеми панелями. Входит в рабочую область, поэтому переносится вместе с оформлением
settings-shader-backdrop-fallback-name = Фон
    .description = Используется как название фонового шейдера, если его нет
settings-shader-backdrop-run-idle = Работать в простое
    .description = Не останавливать фоновый шейдер, когда ничего не играет
settings-shader-compile-error-title = Этот шейдер не скомпилировался
settings-shader-legacy-note = Без маршрутов пул заполняет гнёзда в собственном порядке: первый сигнал в гнездо 0, второй в гнездо 1 и так далее. Первый добавленный вами маршрут берёт на себя всё сопоставление.
settings-shader-overlay-enabled = Шейдер поверх
    .description = Запускать реагирующий на музыку шейдер WGSL поверх всего окна. Предлагаются только шейдеры, под которыми приложением можно пользоваться
settings-shader-scene-covers-window = Этот шейдер — сцена, поэтому он закрывает окно, а не рисуется поверх него. Он пришёл из набора или старой конфигурации; список выше предлагает только шейдеры, под которыми приложением можно пользоваться.
    .description = Показывается, когда выбранный шейдер поверх является сценой
settings-shader-screen-all-windows = Все окна
    .description = Рисовать шейдер поверх и над дочерними окнами
settings-shader-screen-fallback-name = Экран
    .description = Используется как название шейдера поверх, если его нет
settings-shader-screen-run-idle = Работать в простое
    .description = Не останавливать шейдер поверх, когда ничего не играет
settings-shader-section-backdrop = Фоновый шейдер
    .description = Шейдер, рисуемый за панелями
settings-shader-section-overlay = Шейдер поверх
    .description = Шейдер, рисуемый поверх всего окна
settings-shader-signals-block = Сигналы
    .description = Какой общий сигнал читает каждое из шестнадцати гнёзд шейдера
settings-shader-slots-block = Гнёзда
    .description = Каждое гнездо в том виде, в каком его получает шейдер; гнёзда без маршрута — ручные регуляторы
settings-sources-section-stations = Станции
    .description = Радиостанции, сохранённые в медиатеке
settings-sources-stations-find = Найти станции
    .description = Открыть каталог радиостанций для поиска
settings-sources-stations-import = Импорт...
    .description = Добавить станции из файла M3U, PLS или XSPF
settings-sources-stations-intro = Сохранённые вами интернет-радиостанции. Найдите больше в каталоге станций или импортируйте файл плейлиста
    .description = Что содержит список станций
settings-sources-stations-name-placeholder = Название (необязательно)
settings-sources-stations-none = Станций пока нет
settings-sources-stations-url-placeholder = URL потока
settings-storage-artist-images = Фото исполнителей
    .description = Загруженные фото исполнителей
settings-storage-catalog = Каталог
    .description = База данных медиатеки с треками, альбомами и исполнителями
settings-storage-cover-thumbnails = Миниатюры обложек
    .description = Уменьшенные обложки для быстрой отрисовки
settings-storage-listening-history = История прослушиваний
    .description = Запись каждого воспроизведения
settings-storage-logs = Журналы
    .description = Диагностические файлы журналов
settings-storage-looks-layouts = Оформление и макеты
    .description = Сохранённые рабочие области, макеты, палитры и пресеты
settings-storage-lyrics = Тексты песен
    .description = Тексты, найденные в интернете и хранящиеся в папке данных
settings-storage-measured-tempos = Измеренные темпы
    .description = Темпы, измеренные проходом темпа
settings-storage-model-fallback-this = Эта модель
    .description = Используется вместо названия модели, когда его нет
settings-storage-model-known = { $name }, значений на трек: { $values }. Очистка освободит место, а чтобы вернуть описания, придётся снова пройти всю библиотеку
settings-storage-model-left-over = Значений на трек: { $values }. В этой сборке эту модель ничто не записывает: это остатки переименованной или удалённой модели, и их очистка не лишит библиотеку ничего нужного
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = Сколько музыки индексирует медиатека
settings-storage-model-weights = Веса моделей
    .description = Загруженные файлы моделей
settings-storage-models-empty = Модели
settings-storage-music-files = Музыкальные файлы
    .description = Музыкальные файлы, которые индексирует медиатека
settings-storage-none = Нет
settings-storage-playlists-history = Плейлисты и история
    .description = Плейлисты и история прослушиваний
settings-storage-reclaimable = Освобождаемое место
    .description = Место, которое база данных медиатеки может вернуть при сжатии
settings-storage-section-acoustic = Акустические описания
    .description = Сохранённые акустические описания по моделям
settings-storage-section-app-data = Данные приложения
    .description = Настройки, оформление и плейлисты
settings-storage-section-caches = Кэш
    .description = Загрузки, которые zyv может получить снова
settings-storage-section-diagnostics = Диагностика
    .description = Журналы, которые zyv пишет во время работы
settings-storage-section-library = Медиатека
    .description = Музыка и база данных медиатеки
settings-storage-section-tempo = Темп
    .description = Темпы, измеренные проходом темпа
settings-storage-vectors = Векторы
    .description = Акустические описания, хранящиеся в базе данных медиатеки
settings-storage-waveforms = Формы волны
    .description = Обзоры формы волны для полосы перемотки
settings-workspace-card-author = Автор
    .description = Кто создал эту рабочую область
settings-workspace-card-author-placeholder = Кто её создал
settings-workspace-card-created = Создано { $date }
    .description = Когда рабочая область была создана
settings-workspace-card-created-updated = Создано { $created }, обновлено { $updated }
    .description = Когда рабочая область была создана и последний раз обновлена
settings-workspace-card-description = Описание
settings-workspace-card-description-placeholder = Чего добивается это оформление
settings-workspace-card-empty = У этой рабочей области нет карточки
settings-workspace-card-hint = Карточка хранится в файле, поэтому её видит каждый, с кем вы поделитесь оформлением
settings-workspace-card-license = Лицензия
    .description = Лицензия, под которой распространяется рабочая область
settings-workspace-card-license-placeholder = Условия, на которых вы ею делитесь
settings-workspace-card-save = Сохранить карточку
    .description = Сохранить данные карточки вместе с рабочей областью
settings-workspace-card-updated = Обновлено { $date }
    .description = Когда рабочая область последний раз обновлялась
settings-workspace-card-version = Версия
    .description = Версия рабочей области
settings-workspace-card-version-placeholder = Ваша собственная версия, в любой нумерации
settings-workspace-card-website = Сайт
    .description = Где узнать больше о рабочей области
settings-workspace-card-website-placeholder = Где она опубликована
settings-workspace-composition-closed = Окно рабочей области закрыто
    .description = Показывается, когда нет окна рабочей области, макет которого можно показать
settings-workspace-composition-hint = Панели окна в том виде, как они разложены по разделам и группам вкладок; стрелки переставляют строку среди соседних, замок закрепляет панель на месте, а шестерёнка открывает её настройки
settings-workspace-empty = Рабочих областей пока нет
settings-workspace-global-presets-empty = Общих пресетов пока нет
settings-workspace-global-presets-hint = Пресеты панелей, сохранённые как общие. Они видны в каждой рабочей области, а их шейдеры переносятся внутри них
settings-workspace-hint = Рабочая область — это целое оформление: макеты, палитра и внешний вид. Её применение заменяет все три
settings-workspace-layout-name-placeholder = Название макета
settings-workspace-layouts-empty = Макетов пока нет
settings-workspace-layouts-hint = Основной и мини — два макета, между которыми переключает кнопка мини-плеера в строке меню
settings-workspace-name-placeholder = Название рабочей области
settings-workspace-panel-preset-unknown-kind = Неизвестная панель
settings-workspace-panel-presets-empty = Пресетов панелей пока нет
settings-workspace-panel-presets-hint-after = в меню любой панели. Они принадлежат только этой рабочей области; в другой рабочей области их не будет.
settings-workspace-panel-presets-hint-before = Каждый — одна настроенная панель, сохранённая из меню самой панели и добавляемая обратно через
settings-workspace-role-mini = Мини
    .description = Макет мини-плеера
settings-workspace-role-primary = Основной
    .description = Макет главного окна
settings-workspace-section-composition = Состав
    .description = Как устроен макет открытого окна
settings-workspace-section-global-presets = Общие пресеты
    .description = Пресеты панелей, видные в каждой рабочей области
settings-workspace-section-layouts = Макеты
    .description = Макеты, сохранённые в этой рабочей области
settings-workspace-section-panel-presets = Пресеты панелей
    .description = Пресеты панелей, сохранённые в этой рабочей области
settings-workspace-section-workspaces = Рабочие области
    .description = Рабочие области, между которыми можно переключаться
settings-workspace-tree-empty-slot = Пустая ячейка
    .description = Место в макете, где ещё нет панели
settings-workspace-tree-split-column = Раздел по вертикали
    .description = Панели одна над другой
settings-workspace-tree-split-row = Раздел по горизонтали
    .description = Панели рядом друг с другом
settings-workspace-tree-tabs = Вкладки
    .description = Панели, делящие одно место как вкладки
settings-development-experimental-panels = Экспериментальные панели
    .description = Показывать в меню «Панели» и в панели запуска ещё не готовые панели
settings-development-section-features = Функции
    .description = Переключатели функций, которые ещё в разработке
settings-acoustic-analysis-heading = Акустический анализ
settings-analyze-nothing-scanned = Пока ничего не просканировано
    .description = Показывается, когда в медиатеке нет треков для анализа
settings-common-active = Активно
    .description = То, что используется сейчас
settings-common-add = Добавить
    .description = Добавить новую запись
settings-common-analyze-missing = Проанализировать недостающие: { $total }
    .description = Описать треки, у которых ещё нет акустического описания
settings-common-built-in = Встроенный
    .description = Использовать экстрактор, входящий в zyv
settings-common-cancel = Отмена
    .description = Закрыть без сохранения изменений
settings-common-clear = Очистить
    .description = Удалить то, что здесь хранится
settings-common-copy = Копировать
    .description = Скопировать в буфер обмена
settings-common-database = База данных
    .description = Хранить только в базе данных медиатеки
settings-common-delete = Удалить
    .description = Удалить загруженные файлы
settings-common-done = Готово
    .description = Сохранить изменения и закрыть
settings-common-download = Скачать
    .description = Скачать сейчас
settings-common-program-folders = Папки программ
    .description = Дополнительные папки для поиска вспомогательных программ, например ffmpeg, через двоеточие
settings-common-remove = Удалить
    .description = Удалить эту запись
settings-common-rescan = Пересканировать
    .description = Снова поискать, что изменилось
settings-common-reveal = Показать
    .description = Показать в файловом менеджере
settings-common-stop = Остановить
    .description = Остановить текущий проход; сделанное сохраняется
settings-common-stopping = Остановка...
    .description = Показывается, пока текущий проход останавливается
settings-common-tags = Теги
    .description = Записывать в теги самих файлов
settings-common-tracks-count =
    { $count ->
        [one] { $count } трек
        [few] { $count } трека
        [many] { $count } треков
       *[other] { $count } трека
    }
settings-common-use = Использовать
    .description = Сделать этот вариант используемым
settings-confirm-apply-body = Ваши макеты, палитра и внешний вид будут заменены на взятые из рабочей области.
settings-confirm-apply-imported-body = Она сохранена в ваших рабочих областях. Если применить её сейчас, ваши макеты, палитра и внешний вид будут заменены на её.
settings-confirm-clear = Очистить
settings-confirm-clear-embeddings-body = Описания, сделанные этой моделью, удаляются из медиатеки. Перемешиванию по похожим трекам они нужны, пока проход не будет запущен снова
settings-confirm-clear-embeddings-title = Очистить то, что описала «{ $model }»?
settings-confirm-clear-measured-bpm-body = Темпы, измеренные проходом темпа, удаляются. Темпы из тегов файлов остаются
settings-confirm-clear-measured-bpm-title = Очистить измеренные темпы?
settings-confirm-overwrite-workspace-body = Сохранённая рабочая область будет заменена текущим состоянием.
settings-confirm-overwrite-workspace-title = Перезаписать рабочую область «{ $name }»?
settings-confirm-remove-subsonic-body = Его треки уйдут из медиатеки, а вход будет забыт. Сам сервер не затрагивается
settings-confirm-remove-subsonic-title = Удалить «{ $name }»?
settings-sidebar-data-folder = Папка данных
    .description = Открыть папку с медиатекой и кэшем zyv
settings-sidebar-settings-file = Файл настроек
    .description = Открыть файл настроек в файловом менеджере
settings-audio-output-headline = { $mode }{ $note } на { $device }, { $rate } Гц, каналов: { $channels }, { $format }
    .description = Что сейчас делает вывод
settings-audio-output-experimental = Экспериментально
    .description = Отмечает параметры вывода, которые могут работать не на всех устройствах
settings-mlmodels-description = { $summary }. Значений на трек: { $dim }. { $licence }
settings-mlmodels-on-disk = , { $size } на диске
    .description = Сколько места на диске занимает модель
settings-mlmodels-to-download = , { $size } к загрузке
    .description = Сколько весит загрузка модели

## shader- — Шейдеры и редактор шейдеров

shader-source = Код
shader-pick-none = Нет
shader-reload = Перезагрузить
shader-edit-as-file = Править как файл
shader-make-private-copy = Сделать личную копию
shader-save-replace = Заменить
shader-save-to-workspace = Сохранить в рабочую область
shader-save-replaces = Заменит шейдер рабочей области { $name }
shader-save-adds = Добавит { $name } в шейдеры рабочей области
shader-group-examples = Примеры
shader-group-this-workspace = Эта рабочая область
shader-group-scenes = Сцены
shader-group-workspace-scenes = Сцены рабочей области
shader-group-overlays = Наложения
shader-group-workspace-overlays = Наложения рабочей области
shader-pick-missing = { $name } (отсутствует)
shader-pick-custom = Свой
shader-blurb-plasma = Плывущий цвет, нарисованный только из uniform-переменных, поэтому стоит как простой прямоугольник.
shader-blurb-trails = Размазывает собственный прошлый кадр, поэтому работает в экранном проходе.
shader-blurb-sheen = Виньетка и плывущий блик; прозрачное наложение для панели, которая уже рисует.
shader-blurb-shadow = Тень, которую отбрасывают текст и элементы самой панели, снятая с захвата маски.
shader-blurb-cover = Обложка играющего трека с полями на заливке её же цвета.
shader-blurb-badge = Обложка маленькой карточкой в углу, с гнездом для её перемещения.
shader-blurb-lamp = Свет, который следует за курсором и отзывается на щелчки; прозрачное наложение.
shader-blurb-cube = Каркасный куб, кувыркающийся в ложном 3D, нарисованный добавочным светом.
shader-blurb-bloom = Плывущие шары со свечением через второй проход в половинном разрешении — цепочка в миниатюре.
shader-blurb-tube = Показывает панель под собой через выпуклый экран ЭЛТ, со строками развёртки и прочим.
shader-note-empty = Выберите пример для начала или укажите zyv файл .wgsl с фрагментной стадией, определяющей fs_user(uv)
shader-note-missing = { $name } больше нет среди шейдеров этой рабочей области, поэтому ничего не рисуется. Выберите здесь что-нибудь другое, и у этой панели будет собственный код.
shader-note-shared = Общий для этой рабочей области. Правка обновляет все поверхности, где он используется.
shader-note-file = { $path }. Сохранения перезагружаются, пока шейдер рисует, а код хранится внутри макетов и наборов, поэтому работает и на машине, где файла никогда не было.
shader-note-custom = Этот код хранится внутри макета или набора, без файла за ним. «Править как файл» записывает его обратно на диск и подхватывает ваши сохранения.
shader-panel-compile-error = Этот шейдер не скомпилировался:
shader-panel-compile-title = Этот шейдер не скомпилировался
shader-panel-enable = Включить
shader-panel-inspect = Просмотреть
shader-panel-note-empty-body = Для начала выберите пример или файл .wgsl.
shader-panel-note-empty-title = Шейдер не загружен.
shader-panel-note-missing-body = Выберите другой шейдер или дайте этой панели собственный код.
shader-panel-note-missing-title = { $name } нет среди шейдеров этой рабочей области.
shader-panel-note-off-body = Просмотрите его код, затем включите, чтобы разрешить запуск.
shader-panel-note-off-title = Этот шейдер выключен.
shader-panel-note-pending-body = Он пришёл из макета, набора или файла, не одобренного на этой машине. Просмотрите его код, прежде чем включать.
shader-panel-note-pending-title = Этот шейдер ещё не просмотрен.
shader-pending-origin-file = Из { $path }
shader-pending-origin-inline = Хранится внутри макета
shader-pending-more-lines =
    { $count ->
        [one] …и ещё { $count } строка
        [few] …и ещё { $count } строки
        [many] …и ещё { $count } строк
       *[other] …и ещё { $count } строки
    }
    .description = Показывается, когда код длиннее показанных строк
shader-eject-name-taken = У { $name } уже есть нумерованные копии среди шейдеров рабочей области: { $count }
shader-eject-not-in-pool = { $name } нет среди шейдеров этой рабочей области
shader-eject-failed = извлечение: { $error }
shader-panel-pick = Выбрать шейдер
shader-panel-run-shader = Запускать шейдер
    .description = Если выключено, код, закладка и привязки сохраняются, но ничего не рисуется
shader-panel-section-routes = Маршруты
shader-edit-here = Править
shader-editor-window-title = zyv - Редактор шейдеров
shader-editor-target-screen = Шейдер поверх
shader-editor-target-backdrop = Фоновый шейдер
shader-editor-origin-pool = Шейдер рабочей области: применение доходит до всех поверхностей, где он используется
shader-editor-origin-pool-file = Шейдер рабочей области, рабочая копия — { $path }
shader-editor-origin-file = Правка { $path }
shader-editor-origin-inline = Хранится внутри макета, без файла за ним
shader-editor-apply = Применить
shader-editor-revert = Вернуть
shader-editor-close = Закрыть
shader-editor-hint-press = Нажмите
shader-editor-hint-apply = для применения
shader-editor-status-unchecked = Ещё не проверен
shader-editor-status-ok = Компилируется
shader-editor-status-error = Не компилируется
shader-editor-section-uniforms = Uniform-переменные
shader-editor-section-textures = Текстуры
shader-editor-section-slots = Гнёзда
shader-editor-section-signals = Сигналы
shader-editor-slot-unnamed = Гнездо { $n }
shader-editor-signals-empty = Сигналов пока нет
shader-editor-uniform-time = Секунды работы шейдера; стоят, пока стоит аудиопоток
shader-editor-uniform-delta = Секунды с прошлого кадра
shader-editor-uniform-resolution = Поверхность в пикселях устройства
shader-editor-uniform-mouse = xy — курсор в пикселях устройства, z и w — кнопки
shader-editor-uniform-meta-0 = x — громкость, y — позиция в треке, z — воспроизведение, w — длина трека в секундах
shader-editor-uniform-meta-1 = x — яркость страницы, y — светлая тема, z — присутствие курсора, w — форма содержимого
shader-editor-texture-screen = То, что под поверхностью в этом кадре
shader-editor-texture-prev = Прошлый кадр этой же поверхности, для шлейфов
shader-confirm-hint-after = включает и выключает шейдер откуда угодно.
shader-confirm-hint-before = Шейдер может сделать окна неудобными. Нажмите «Вернуть» или закройте это окно, чтобы всё стало как было.
shader-confirm-keep = Оставить
shader-confirm-question = Оставить этот экранный шейдер?
shader-confirm-revert = Вернуть
shader-confirm-window-title = zyv - Шейдер поверх
shader-from-file = Из файла...

## side- — Стороны

side-left = Слева
side-right = Справа

## signal- — Сигналы: настройки

signal-source = Источник
    .description = За чем следит сигнал: Полоса — за одним диапазоном частот, Уровень — за всем миксом, Атака пульсирует на каждом ударе в диапазоне, Импульс срабатывает, когда диапазон достигает порога, Сумма накапливает другой сигнал со временем
signal-kind-band = Полоса
signal-kind-level = Уровень
signal-kind-onset = Атака
signal-kind-trigger = Импульс
signal-kind-total = Сумма
signal-response = Отклик
    .description = Как быстро сигнал следует за музыкой
signal-response-pulse = Сколько звенит каждый импульс, прежде чем затухнуть
signal-response-drift = 0 — мгновенно за музыкой, 100 — плавно вдогонку
signal-threshold = Порог
    .description = Уровень, который сигнал должен превысить
signal-threshold-trigger = Уровень, которого диапазон должен достичь, чтобы дать импульс; новый импульс возможен, только когда уровень опустится ниже отметки на индикаторе выше
signal-threshold-gate = Ниже этого значения сигнал считается нулём, а выше него выход снова растёт с нуля, так что тихие места не двигают регулятор. Отметка на индикаторе выше показывает, где порог
signal-low-bound = Нижняя граница
    .description = Низ частотного диапазона, за которым следует сигнал
signal-high-bound = Верхняя граница
signal-adds-up = Суммирует
    .description = Какой сигнал накапливается; сумма растёт, пока тот высок, и стоит, пока он тих
signal-aggregate-nothing = Не за чем следить
signal-aggregate-pick = Выберите сигнал
signal-aggregate-alone = В пуле нет другого сигнала для суммирования, поэтому здесь остаётся ноль. Добавьте сигнал, и он появится в списке.
signal-aggregate-unpicked = Ничего не выбрано, поэтому сумма остаётся нулевой. Выберите сигнал выше.
signal-rate = Скорость
    .description = Оборотов в секунду при полном входе; после 1 значение возвращается к 0 и растёт дальше, и шейдер читает это как фазу
signal-reset-on-track = Сброс при смене трека
    .description = Возвращаться к нулю, когда начинается новая песня, чтобы фаза не продолжала сумму прошлой
signal-flush = Обнулить
    .description = Вернуть к нулю прямо сейчас. Значение стекает за мгновение, а не обрывается, поэтому ничто зависящее от него не дёргается
signal-routes-in-panel =
    { $count ->
        [one] { $count } маршрут в этой панели
        [few] { $count } маршрута в этой панели
        [many] { $count } маршрутов в этой панели
       *[other] { $count } маршрута в этой панели
    }
signal-name-placeholder = Название сигнала
signal-add = Добавить сигнал

## signals- — Окно сигналов

signals-about-toggle = О сигналах
signals-blurb-marked = У панелей, отмеченных так в меню, можно привязать большинство параметров: щёлкните правой кнопкой по параметру в настройках панели и выберите сигнал или добавьте новый прямо оттуда.
signals-blurb-shared = Настроенное здесь общее: изменение действует на каждый параметр, привязанный к этому сигналу, во всех панелях и окнах.
signals-blurb-total = Сумма — четвёртый вид: она накапливает другой сигнал во времени и сбрасывается на 1, поэтому растёт, пока музыка громкая, и стоит, пока тихая. Используйте её, когда шейдеру нужна фаза, идущая вместе с песней, а не с часами.
signals-blurb-what = Сигнал превращает играющее в одно число от 0 до 1: энергию в частотной полосе, уровень всего микса или импульс на каждый удар в полосе. «Отклик» задаёт, как быстро он следует, а «Порог» глушит его ниже выбранного уровня.
signals-no-library = Окно медиатеки не открыто, поэтому здесь нет звука. Изменения всё равно сохраняются.
signals-window-title = zyv - Сигналы
signals-empty = Сигналов пока нет. Добавьте сигнал или щёлкните правой кнопкой по любому привязываемому регулятору.

## slide- — Слайды

slide-add = Добавить слайд
slide-next = Следующий слайд
slide-previous = Предыдущий слайд
slide-title = Слайды

## smart- — Умные плейлисты

smart-playlist-descending = По убыванию
smart-playlist-edit-title = Изменить умный плейлист
smart-playlist-limit-label = Ограничение
smart-playlist-limit-placeholder = Без ограничения
smart-playlist-match-count =
    { $count ->
        [one] Подходит { $count } трек
        [few] Подходят { $count } трека
        [many] Подходит { $count } треков
       *[other] Подходит { $count } трека
    }
smart-playlist-matched-tracks = Подходящие треки
smart-playlist-new-title = Новый умный плейлист
smart-playlist-no-matches = Нет подходящих треков
smart-playlist-query-label = Запрос
smart-playlist-sort-default = Порядок по умолчанию
smart-playlist-sort-added = Дата добавления
smart-playlist-sort-label = Сортировка
smart-playlist-unknown-field = «{ $field }:» — не поле, поэтому условие ищется как обычный текст
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Название плейлиста
smart-playlist-name-to-save = Назовите плейлист, чтобы сохранить его

## source- — Обозреватель внешних источников

source-track = Трек
    .description = Следовать за играющим или за выбранным в медиатеке
source-follow-playing = За играющим
source-follow-selection = За выбором
source-playing = Играет
source-selected = Выбрано
source-browser-title = Внешние источники
source-browser-search = Поиск
source-browser-home = Главная
source-browser-show-home = Показывать главную страницу
    .description = Показывает главную страницу источника под его коллекциями и прочими местами, чтобы она открывалась без щелчка. Если выключено, это просто ещё одно место в списке.
source-browser-results = Результаты по запросу { $query }
source-browser-empty = Здесь ничего нет
source-browser-pick = Выберите источник
source-browser-no-sources = Ни один источник-плагин не запущен.
source-browser-failed = { $source } не смог ответить
source-browser-plugins-off = Плагины выключены
source-browser-switched-off = { $source } выключен
source-browser-changed = { $source } изменился на диске. Включите его снова, чтобы одобрить изменение
source-browser-missing = { $source } больше нет в папке плагинов
source-browser-cant-load = { $source } не загружается. Причина — на странице «Плагины»
source-browser-stopped = { $source } остановлен после повторных сбоев. Выключите и снова включите его
source-browser-open-plugins = Открыть плагины
source-browser-open-link = Открыть ссылку
source-browser-jump-to-playing = К играющему
source-browser-go-to = Перейти к
source-browser-go-to-album = Альбому
source-browser-go-to-artist = Исполнителю
source-browser-similar-failed = Не удалось воспроизвести ничего похожего на «{ $title }»
source-browser-now-playing = Сейчас играет
    .description = Трек, который играет сейчас
source-browser-up-next = Далее
    .description = Треки, которые играют следующими
source-browser-sorted-first =
    { $count ->
        [one] Отсортирована первая { $count } строка
        [few] Отсортированы первые { $count } строки
        [many] Отсортированы первые { $count } строк
       *[other] Отсортированы первые { $count } строки
    }
source-browser-node-empty = Здесь нет треков
source-browser-pick-failed = Не удалось подготовить эти треки к воспроизведению
source-browser-add-to-library = Добавить в медиатеку
source-browser-remove-from-library = Убрать из медиатеки
    .description = Убрать выбранные треки из медиатеки
source-browser-save-failed = Не удалось добавить эти треки в медиатеку
source-browser-unsave-failed = Не удалось убрать эти треки из медиатеки
source-browser-sync-failed = Не удалось синхронизировать «{ $title }»
source-browser-sync = Хранить в медиатеке. Её треки попадут в вашу медиатеку и будут обновляться вместе с ней
source-browser-synced = Хранится в медиатеке. Щёлкните, чтобы перестать хранить
source-browser-library = Медиатека
source-browser-library-kept = Хранимые коллекции
    .description = Коллекции, хранимые в медиатеке целиком
source-browser-library-added = Добавленные по одному
    .description = Треки, добавленные в медиатеку по одному
source-browser-library-empty = Из { $source } в медиатеке пока ничего нет. Сохраните коллекцию или добавьте треки, чтобы увидеть их здесь
source-browser-track-save = Добавить в медиатеку
    .description = Добавить этот трек в медиатеку
source-browser-track-saved = В медиатеке. Щёлкните, чтобы убрать
source-browser-track-kept = В медиатеке как часть хранимой коллекции
source-browser-members =
    { $count ->
        [one] { $count } трек
        [few] { $count } трека
        [many] { $count } треков
       *[other] { $count } трека
    }
source-browser-play = Воспроизвести
    .description = Воспроизвести выбранный трек
source-browser-play-count =
    { $count ->
        [one] Воспроизвести { $count } трек
        [few] Воспроизвести { $count } трека
        [many] Воспроизвести { $count } треков
       *[other] Воспроизвести { $count } трека
    }

## span- — Длительности

span-seconds =
    { $count ->
        [one] { $count } секунда
        [few] { $count } секунды
        [many] { $count } секунд
       *[other] { $count } секунды
    }
span-minutes =
    { $count ->
        [one] { $count } минута
        [few] { $count } минуты
        [many] { $count } минут
       *[other] { $count } минуты
    }
span-hours =
    { $count ->
        [one] { $count } час
        [few] { $count } часа
        [many] { $count } часов
       *[other] { $count } часа
    }
span-days =
    { $count ->
        [one] { $count } день
        [few] { $count } дня
        [many] { $count } дней
       *[other] { $count } дня
    }
span-weeks =
    { $count ->
        [one] { $count } неделя
        [few] { $count } недели
        [many] { $count } недель
       *[other] { $count } недели
    }
span-years =
    { $count ->
        [one] { $count } год
        [few] { $count } года
        [many] { $count } лет
       *[other] { $count } года
    }
span-pair = { $first }, { $second }

## spectrogram- — Спектрограмма

spectrogram-ceiling = Потолок
    .description = Уровень, которому достаётся самый громкий цвет карты
spectrogram-colormap = Цветовая карта
    .description = Цвета картинки от тихого к громкому
spectrogram-colormap-cover = Обложка
spectrogram-colormap-grayscale = Оттенки серого
spectrogram-colormap-ice = Лёд
spectrogram-colormap-magma = Магма
spectrogram-colormap-theme = Тема
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Направление
    .description = Край, с которого входят новые столбцы
spectrogram-fft-size = Размер БПФ
    .description = Размер анализа; больше даёт более точные частоты
spectrogram-floor = Пол
    .description = Уровень, которому достаётся самый тихий цвет карты
spectrogram-grid = Сетка
    .description = Рисовать линии сетки на подписанных частотах
spectrogram-high-bound = Верхняя граница
    .description = Самая высокая частота на картинке
spectrogram-history = История
    .description = Сколько столбцов хранится, прежде чем старейший уйдёт
spectrogram-hold-on-pause = Замирать на паузе
    .description = Останавливать картинку на паузе
spectrogram-labels = Подписи
    .description = Показывать значения частот вдоль оси, где есть место
spectrogram-log-scale = Логарифмическая шкала
    .description = Давать каждой октаве равное место вместо равного шага в Гц
spectrogram-low-bound = Нижняя граница
    .description = Самая низкая частота на картинке
spectrogram-section-picture = Изображение
spectrogram-speed = Скорость
    .description = Столбцов в секунду при прокрутке картинки
spectrogram-preset-lab = Лаборатория
spectrogram-preset-waterfall = Водопад
spectrogram-preset-ambient = Эмбиент
spectrogram-preset-low-end = Низы

## spectrum- — Спектр

spectrum-axis-labels = Подписи осей
    .description = Размечать диапазон по панели: октавы (C1, C2, ...) или частоты (100, 1k, 10k)
spectrum-bar-gap = Зазор столбцов
    .description = Промежуток между столбцами; широкие промежутки оставляют меньше столбцов
spectrum-bar-width = Ширина столбца
    .description = Толщина каждого столбца; тонкие вмещают больше полос
spectrum-block-gap = Зазор блоков
    .description = Шов между ячейками стопки
spectrum-block-height = Высота блока
    .description = Высота каждой ячейки в стопке
spectrum-cap-gravity = Падение пиков
    .description = Насколько резко падают отметки пиков, когда полоса стихает
spectrum-fft-size = Размер БПФ
    .description = Окно анализа: короткое быстро реагирует, длинное точнее разрешает
spectrum-gradient-base-color = Базовый цвет
    .description = Тихий конец своего перехода
spectrum-gradient-cover = Обложка
spectrum-gradient-curve = Кривая
    .description = Насколько громким должен стать уровень, чтобы принять цвет вершины. 1 смешивает равномерно, больше — бережёт его для пиков
spectrum-gradient-mode = Градиент
    .description = Окрашивать полосы по громкости: переход темы, цвета обложки при оформлении по песне или своя пара
spectrum-gradient-theme = Тема
spectrum-gradient-tip-color = Цвет вершины
    .description = Громкий конец своего перехода
spectrum-high-bound-description = Самая высокая частота, которую анализируют столбцы
spectrum-high-fft-size = Размер БПФ для верхов
    .description = Окно анализа для полос выше раздела
spectrum-hold-on-pause = Замирать на паузе
    .description = Замирать на паузе, а не опускать столбцы до тишины
spectrum-labels-frequency = Частота
spectrum-labels-pitch = Высота тона
spectrum-low-bound-description = Самая низкая частота, которую анализируют столбцы
spectrum-orientation = Ориентация
    .description = Край, от которого растут полосы
spectrum-outline-bars = Контур столбцов
    .description = Рисовать каждый столбец полым контуром, а не залитым переходом
spectrum-outline-width = Толщина контура
    .description = Толщина обводки полых столбцов
spectrum-peak-caps = Метки пиков
    .description = Держать отметку на недавнем пике каждой полосы
spectrum-section-bands = Полосы
spectrum-split-at = Раздел на
    .description = Где встречаются зоны; привязано к ближайшему столбцу
spectrum-split-zones = Зоны раздела
    .description = Анализировать ниже и выше частоты раздела окнами разного размера
spectrum-style = Стиль
    .description = Классические столбцы, блоки как у светодиодов или сплошная линия
spectrum-style-bars = Столбцы
spectrum-style-blocks = Блоки
spectrum-style-line = Линия
spectrum-symmetry = Симметрия
    .description = Сложить спектр относительно центра: прямо — низы по краям, обратно — низы встречаются в середине
spectrum-symmetry-forward = Прямая
spectrum-symmetry-reverse = Обратная
spectrum-preset-retro = Ретро
spectrum-preset-smooth = Плавно
spectrum-preset-ambient = Эмбиент
spectrum-preset-analyzer = Анализатор

## stations- — Радиостанции

stations-title = Станции
stations-play = Слушать
    .description = Воспроизвести выбранную станцию
stations-play-count =
    { $count ->
        [one] Слушать { $count } станцию
        [few] Слушать { $count } станции
        [many] Слушать { $count } станций
       *[other] Слушать { $count } станции
    }
stations-remove = Удалить
stations-remove-count =
    { $count ->
        [one] Удалить { $count } станцию
        [few] Удалить { $count } станции
        [many] Удалить { $count } станций
       *[other] Удалить { $count } станции
    }
stations-find = Найти станции...
    .description = Открыть каталог радиостанций для поиска
stations-manage = Управление станциями...
stations-import = Импортировать станции...
stations-import-empty = В этом файле нет URL потоков
stations-not-a-stream = Этот адрес не воспроизводится как поток
stations-checking = Проверка потока...
stations-is-hls = Этот адрес — поток HLS, а станции его не поддерживают
stations-is-a-playlist = Этот адрес — плейлист; импортируйте его из списка станций
stations-not-audio = Этот URL отвечает типом { $kind }, а не звуком
stations-added-unchecked = Добавлено без проверки: поток не ответил ({ $reason })
stations-empty-title = Станций пока нет
stations-empty = Найдите станцию в каталоге или ведите собственный список в настройках.
stations-on-air = В эфире
stations-unreachable = Не удалось подключиться: { $reason }
stations-clocks = Время на этой песне и на этой станции
stations-homepage = Открыть сайт

## stats- — Статистика

stats-bars-daily = Столбцы по дням; щёлкните по столбцу, чтобы открыть его
stats-bars-days = Столбцы по { $days } дн.; щёлкните по столбцу, чтобы открыть эти дни
stats-bars-hourly = Столбцы по часам, самый подробный вид
stats-bars-hours = Столбцы по { $hours } ч; щёлкните по столбцу, чтобы открыть его день
stats-bars-weekly = Столбцы по неделям; щёлкните по столбцу, чтобы открыть его
stats-bucket-listens =
    { $count ->
        [one] { $count } прослушивание, { $ago } ({ $date })
        [few] { $count } прослушивания, { $ago } ({ $date })
        [many] { $count } прослушиваний, { $ago } ({ $date })
       *[other] { $count } прослушивания, { $ago } ({ $date })
    }
stats-chart-end-day = Полночь
stats-chart-start-all = Первое прослушивание
stats-chart-start-month = 30 дней назад
stats-chart-start-week = 7 дней назад
stats-chart-start-year = Год назад
stats-click-opens = Щелчок открывает статистику
stats-click-section = Щелчок
stats-count-menu = Счёт
    .description = За какой последний период число считает прослушивания; список при наведении всегда показывает все
stats-empty-all = Прослушиваний пока нет
stats-empty-range = В этом периоде прослушиваний нет
stats-empty-repeats = В этом периоде ни одна песня не играла больше одного раза
stats-library-held = Треков: { $tracks }, { $size } в памяти
stats-now = Сейчас
stats-open = Открыть статистику
stats-open-on-click = Открывать статистику щелчком
    .description = Щелчок по виджету открывает окно статистики — полный журнал прослушиваний
stats-play-these-tracks = Воспроизвести эти треки
stats-play-this-track = Воспроизвести этот трек
stats-plays-count =
    { $count ->
        [one] { $count } прослушивание
        [few] { $count } прослушивания
        [many] { $count } прослушиваний
       *[other] { $count } прослушивания
    }
stats-range-all = За всё время
stats-range-all-short = Всё
stats-range-day-short = День
stats-range-label = Период
stats-range-month = Этот месяц
stats-range-month-short = Месяц
stats-range-span = С { $from } по { $to }
stats-range-today = Сегодня
stats-range-week = Эта неделя
stats-range-week-short = Неделя
stats-range-year = Этот год
stats-range-year-short = Год
stats-readout-section = Индикатор
stats-section-listens = Прослушивания
stats-section-listens-over-time = Прослушивания во времени
stats-section-recent-listens = Недавние прослушивания
stats-section-top-albums = Лучшие альбомы
stats-section-top-artists = Лучшие исполнители
stats-section-top-genres = Лучшие жанры
stats-section-top-tracks = Лучшие треки
stats-show-change = Показывать изменение
    .description = Добавить плашку со сравнением периода с предыдущим, вверх или вниз; у «За всё время» предыдущего нет
stats-show-number = Показывать число
    .description = Показывать счёт рядом со значком; если выключено, остаётся только значок, а числа видны при наведении
stats-title = Виджет статистики
stats-tooltip-listens = Прослушивания
stats-unknown-row = Нет в вашей медиатеке; воспроизведите через панель «История»
stats-window-title = zyv - Статистика

## status- — Строка состояния

status-item-count = Количество
status-item-time = Время
status-item-albums = Альбомы
status-item-artists = Исполнители
status-item-plays = Прослушивания
status-count-albums =
    { $count ->
        [one] { $count } альбом
        [few] { $count } альбома
        [many] { $count } альбомов
       *[other] { $count } альбома
    }
status-count-artists =
    { $count ->
        [one] { $count } исполнитель
        [few] { $count } исполнителя
        [many] { $count } исполнителей
       *[other] { $count } исполнителя
    }
status-count-plays =
    { $count ->
        [one] { $count } прослушивание
        [few] { $count } прослушивания
        [many] { $count } прослушиваний
       *[other] { $count } прослушивания
    }
status-count-selected = Выбрано: { $count }
status-count-tracks =
    { $count ->
        [one] { $count } трек
        [few] { $count } трека
        [many] { $count } треков
       *[other] { $count } трека
    }
status-readouts = Индикаторы
status-scope-selection = Выбор
status-title = Состояние

## tag- — Разметка жанров

tag-genres-empty = У всех треков есть жанр. Включите что-нибудь, чтобы переразметить.
tag-genres-heading = Проставить жанры
tag-genres-input-placeholder = Введите жанр
tag-genres-keys-hint = 1–8 выбирают строку, Shift+1–8 добавляют её в поле, Ctrl+1–8 выбирают её для всего альбома, Enter применяет введённое, L ищет на Last.fm, S пропускает, Ctrl+Z отменяет
tag-genres-library-loading = Медиатека ещё загружается; попробуйте чуть позже.
tag-genres-no-file = В медиатеке нет файла для этого трека.
tag-genres-no-suggestions = Предложить нечего; введите жанр.
tag-genres-progress = { $at } из { $total } без жанра
tag-genres-skip = Пропустить
tag-genres-thinking = Изучение окружения...
tag-genres-undo = Отменить
tag-genres-unwritable = Этот трек находится внутри общего образа CUE, поэтому его жанр нельзя записать. Пропустите его.
tag-genres-window-title = zyv - Разметка жанров
tag-genres-looking-up = Запрос к Last.fm...
tag-genres-lookup = Искать на Last.fm
tag-genres-auto-lookup = Автоматически
tag-genres-lookup-found = Last.fm помечает { $artist } так: { $tags }
tag-genres-lookup-none = У Last.fm нет тегов для { $artist }.
tag-genres-lookup-off = Поиск исполнителей в интернете выключен в настройках.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } похожий по звучанию трек
        [few] { $count } похожих по звучанию трека
        [many] { $count } похожих по звучанию треков
       *[other] { $count } похожего по звучанию трека
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } трек с этого альбома
        [few] { $count } трека с этого альбома
        [many] { $count } треков с этого альбома
       *[other] { $count } трека с этого альбома
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } трек этого исполнителя
        [few] { $count } трека этого исполнителя
        [many] { $count } треков этого исполнителя
       *[other] { $count } трека этого исполнителя
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Разметить весь альбом трека и ещё { $count } трек с него
        [few] Разметить весь альбом трека и ещё { $count } трека с него
        [many] Разметить весь альбом трека и ещё { $count } треков с него
       *[other] Разметить весь альбом трека и ещё { $count } трека с него
    }
tag-genres-apply = Применить
tag-genres-begin = Начать очередь
tag-genres-col-genre = Жанр
tag-genres-col-match = Совпадение
tag-genres-col-why = Почему
tag-genres-current-genre = Жанр: { $genre }
tag-genres-idle = Ничего не играет. Начните очередь, чтобы пройтись по трекам без жанра, или включите что-нибудь, чтобы переразметить.
tag-genres-no-genre = Жанра пока нет
tag-genres-stop = Остановить очередь
tag-genres-untagged-count =
    { $count ->
        [one] { $count } трек без жанра
        [few] { $count } трека без жанра
        [many] { $count } треков без жанра
       *[other] { $count } трека без жанра
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = Запись { $done } из { $total }...

## tags- — Редактор тегов, поиск метаданных, переименование и исправление

tags-editor-add-tag = Добавить
tags-editor-clear-all = очистить все
tags-editor-form-view = Форма
tags-editor-format-unsupported-all = Теги этого формата пока нельзя читать и записывать.
tags-editor-format-unsupported-some = Некоторые из этих файлов в формате, теги которого пока нельзя читать и записывать.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = и ещё { $count }
tags-editor-guess-button = Угадать
tags-editor-guess-folded = { $status }; ещё не показано: { $count }
tags-editor-guess-help = / соответствует папке выше, %skip% отбрасывает
tags-editor-guess-match-count = Совпадает { $hits } из { $total }
tags-editor-guess-no-match = нет совпадения
tags-editor-guess-pattern-label = Шаблон
tags-editor-loading = Загрузка тегов...
tags-editor-look-up = Найти
tags-editor-multiple-values = Разные значения
    .description = Показывается в поле, значение которого у выбранных файлов различается
tags-editor-clear-on-save = Очистить при сохранении
tags-editor-additional-tags = Дополнительные теги ({ $count })
tags-editor-remove = удалить
tags-editor-replace = заменить
tags-editor-replace-apply = Применить
tags-editor-replace-find = Найти
tags-editor-replace-help = Заменяется каждое совпадение. С включёнными регулярными выражениями $1 вставляет первую группу. Пробелы по краям результата обрезаются.
tags-editor-replace-ignore-case = Без учёта регистра
tags-editor-replace-match-count = Изменится { $hits } из { $total }
tags-editor-replace-regex = Регулярное выражение
tags-editor-replace-with = Заменить на
    .description = Текст, который встаёт на место каждого совпадения
tags-editor-reveal = Показать
tags-editor-save-errors = Ошибок в файлах: { $count }; { $error }
tags-editor-saving-progress = Сохранение { $done }/{ $total }...
tags-editor-sort-names = Имена для сортировки
    .description = Показывать и поля имён для сортировки
tags-editor-table-view = Таблица
tags-editor-tag-columns = Дополнительные теги
tags-editor-tag-field-conflict = этот тег записывает поле «{ $field }»
tags-editor-tag-key-placeholder = Имя тега
tags-editor-tag-value-placeholder = Значение тега
tags-editor-tags-section = Теги
tags-editor-unknown-partial = { $count } из { $total }
tags-editor-unread-count =
    { $total ->
        [one] Не удалось прочитать теги { $failed } из { $total } файла
        [few] Не удалось прочитать теги { $failed } из { $total } файлов
        [many] Не удалось прочитать теги { $failed } из { $total } файлов
       *[other] Не удалось прочитать теги { $failed } из { $total } файла
    }
tags-editor-will-clear = будет очищено
tags-editor-will-remove = будет удалено
tags-editor-window-title = zyv - Редактор тегов
tags-write-error-copy = не удалось скопировать файл для записи ({ $reason })
tags-write-error-open = не удалось открыть копию для записи ({ $reason })
tags-write-error-write = не удалось записать теги ({ $reason })
tags-write-error-read = не удалось прочитать файл ({ $reason })
tags-read-error-not-valid = это не корректный файл { $format }
tags-read-error-no-frames = аудиокадры MPEG не найдены
tags-write-error-sync = не удалось сохранить записанную копию на диск ({ $reason })
tags-write-error-replace = не удалось заменить файл записанной копией ({ $reason })
tags-write-error-audio-changed = звук изменился бы, поэтому файл оставлен как был
tags-write-error-verify = прочитанные теги отличаются от записанных, поэтому файл оставлен как был
tags-write-error-other = не удалось записать теги ({ $reason })
tags-write-error-unsupported = теги файлов { $format } пока нельзя записать
tags-write-error-fragmented = в фрагментированный MP4 с абсолютными смещениями нельзя записать теги
tags-guess-empty-segment = шаблон даёт пустое имя папки или файла
tags-guess-no-placeholders = нет заполнителей
tags-guess-placeholders = Заполнители
tags-guess-skip-renders-nothing = %skip% нечего выводить
tags-guess-unclosed = незакрытый %
tags-guess-unknown-placeholder = неизвестный заполнитель %{ $name }%
tags-matcher-blocked-arm = Взведите поле, чтобы применить
tags-matcher-blocked-no-match = Нет совпадения для применения
tags-matcher-blocked-pick = Выберите совпадение
tags-matcher-blocked-writing = Запись тегов...
tags-matcher-identify = Опознать по звуку
tags-matcher-identify-no-duration = Нет длительности трека для опознания
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } совпадение
        [few] { $count } совпадения
        [many] { $count } совпадений
       *[other] { $count } совпадения
    }
tags-matcher-no-matches = Совпадений не найдено
tags-matcher-pick-match = Выберите совпадение
tags-matcher-search-failed = Поиск не удался: { $error }
tags-matcher-searching = Поиск...
tags-matcher-tagging = Разметка: { $track }
tags-matcher-window-title = zyv - Поиск метаданных
tags-rename-blocked-cue = трек CUE, собственного файла нет
tags-rename-blocked-duplicate = этому имени соответствуют два трека
tags-rename-blocked-occupied = там уже есть файл
tags-rename-blocked-outside-roots = вне всех корневых папок медиатеки
tags-rename-blocked-unresolved = ещё нет в каталоге
tags-rename-left-at = { $error }; файл теперь находится здесь: { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors = Ошибок в файлах: { $count }; { $error }
tags-rename-moving = Перемещение { $done }/{ $total }...
tags-rename-nothing-to-move = Нечего перемещать
tags-rename-pattern-help = / создаёт папку от корня медиатеки, без / файл переименовывается на месте, расширение берётся от файла
tags-rename-pattern-section = Шаблон
tags-rename-preview-section = Предпросмотр
tags-rename-unchanged = без изменений
tags-rename-will-move = Будет перемещено { $count } из { $total }
tags-rename-window-title = zyv - Переименование файлов
tags-repair-affected-files = Затронутые файлы
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Исправление
tags-repair-check-to-repair = Отметьте файл, чтобы исправить его
tags-repair-count =
    { $count ->
        [one] { $count } файл
        [few] { $count } файла
        [many] { $count } файлов
       *[other] { $count } файла
    }
tags-repair-count-so-far = Пока: { $count }
tags-repair-label-scope = охват
tags-repair-no-affected = Затронутых файлов не найдено.
tags-repair-no-folder = Нет папки для сканирования; добавьте её в медиатеку или выберите.
tags-repair-pick-folder = Выбрать папку...
tags-repair-progress = Исправление { $done }/{ $total }...
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Исправить
        [one] Исправить ({ $count })
        [few] Исправить ({ $count })
        [many] Исправить ({ $count })
       *[other] Исправить ({ $count })
    }
tags-repair-result =
    { $count ->
        [one] Исправлен { $count } файл
        [few] Исправлено { $count } файла
        [many] Исправлено { $count } файлов
       *[other] Исправлено { $count } файла
    }
tags-repair-result-failed = Исправлено: { $count }, с ошибкой: { $failed }
tags-repair-scan = Scan
tags-repair-scan-first = Сначала просканируйте
tags-repair-scan-hint = Просканируйте, чтобы найти файлы с повреждёнными тегами, которые исправляет перезапись.
tags-repair-select-all = Выбрать все
tags-repair-select-none = Снять выбор
tags-repair-whole-library = Вся медиатека
tags-repair-window-title = zyv - Исправление тегов

## tasks- — Фоновые задачи

tasks-acoustic-all-described =
    { $count ->
        [1] Единственный просканированный трек описан: { $label }
        [one] Все просканированные треки ({ $count }) описаны: { $label }
        [few] Все просканированные треки ({ $count }) описаны: { $label }
        [many] Все просканированные треки ({ $count }) описаны: { $label }
       *[other] Все просканированные треки ({ $count }) описаны: { $label }
    }
tasks-acoustic-off = Описание звучания треков выключено в настройках, в разделе «Медиатека»
tasks-acoustic-partial =
    { $total ->
        [one] { $label }: описано { $embedded } из { $total } просканированного трека
        [few] { $label }: описано { $embedded } из { $total } просканированных треков
        [many] { $label }: описано { $embedded } из { $total } просканированных треков
       *[other] { $label }: описано { $embedded } из { $total } просканированного трека
    }
tasks-analyzing = Анализ { $progress }
tasks-bake-writing = Запись тегов...
tasks-chip-count =
    { $count ->
        [one] { $count } задача
        [few] { $count } задачи
        [many] { $count } задач
       *[other] { $count } задачи
    }
tasks-convert-starting = Запуск ffmpeg...
tasks-converting = Преобразование { $progress }
tasks-count-of-total = { $done } из { $total }
tasks-embedding = Встраивание { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } в { $workers }
tasks-import-failed = Последний импорт не удался: { $error }
tasks-import-reading = Чтение списка любимых...
tasks-import-unmatched = Без совпадения в этой медиатеке: { $count }
tasks-importing = Импорт { $progress }
tasks-job-acoustic = Акустический анализ
tasks-job-convert = Преобразование звука
tasks-job-loved-import = Любимые треки Last.fm
tasks-job-plays-import = Прослушивания Last.fm
tasks-job-replaygain = ReplayGain
tasks-job-scan = Сканирование медиатеки
tasks-job-tempo = Анализ темпа
tasks-last-pass-stopped = Последний проход остановлен: { $reason }
tasks-last-run-finished = Последний запуск завершён, готово: { $count }
tasks-last-run-stopped = Последний запуск остановлен, готово: { $count }
tasks-library-busy = Медиатека занята
tasks-library-scanning = Идёт сканирование медиатеки
tasks-measuring = Измерение { $progress }
tasks-model-downloading = Модель ещё загружается
tasks-no-library-window = Окно медиатеки не открыто, поэтому отсюда их не запустить
tasks-nothing-to-measure = Пока нечего измерять: ничего не просканировано
tasks-rg-all-gain =
    { $count ->
        [1] У единственного трека есть усиление для воспроизведения
        [one] Усиление для воспроизведения есть у всех треков ({ $count })
        [few] Усиление для воспроизведения есть у всех треков ({ $count })
        [many] Усиление для воспроизведения есть у всех треков ({ $count })
       *[other] Усиление для воспроизведения есть у всех треков ({ $count })
    }
tasks-rg-partial = Треков без усиления: { $missing } из { $total }
tasks-scan-folder-count =
    { $count ->
        [one] { $count } папка
        [few] { $count } папки
        [many] { $count } папок
       *[other] { $count } папки
    }
tasks-scan-last-scanned = { $folders }, последнее сканирование { $ago } назад
tasks-scan-never-scanned = { $folders }, ни разу не сканировались
tasks-scan-no-folders = Папки ещё не добавлены. Добавьте папку в настройках, в разделе «Медиатека»
tasks-start-analyze-missing = Проанализировать недостающие
tasks-start-measure-missing = Измерить недостающие
tasks-start-rescan = Пересканировать
tasks-stop = Остановить
tasks-stopping = Остановка...
tasks-tempo-all =
    { $count ->
        [1] У единственного трека есть темп
        [one] Темп есть у всех треков ({ $count })
        [few] Темп есть у всех треков ({ $count })
        [many] Темп есть у всех треков ({ $count })
       *[other] Темп есть у всех треков ({ $count })
    }
tasks-tempo-counted =
    { $count ->
        [1] У единственного трека есть темп
        [one] Темп есть у { $count } трека
        [few] Темп есть у { $count } треков
        [many] Темп есть у { $count } треков
       *[other] Темп есть у { $count } трека
    }
tasks-tempo-off = Определение темпа треков выключено в настройках, в разделе «Медиатека»
tasks-tempo-partial = Треков без темпа: { $missing } из { $total }
tasks-tempo-refused =
    { $count ->
        [1] У одного трека нет ритма, который zyv смог бы сосчитать
        [one] У { $count } трека нет ритма, который zyv смог бы сосчитать
        [few] У { $count } треков нет ритма, который zyv смог бы сосчитать
        [many] У { $count } треков нет ритма, который zyv смог бы сосчитать
       *[other] У { $count } трека нет ритма, который zyv смог бы сосчитать
    }
tasks-timing = Измерение темпа { $progress }
tasks-filling = Заполнение { $progress }
tasks-job-sortnames = Имена для сортировки
tasks-sortnames-all =
    { $count ->
        [1] У единственного исполнителя есть имя для сортировки
        [one] Имя для сортировки есть у всех исполнителей ({ $count })
        [few] Имя для сортировки есть у всех исполнителей ({ $count })
        [many] Имя для сортировки есть у всех исполнителей ({ $count })
       *[other] Имя для сортировки есть у всех исполнителей ({ $count })
    }
tasks-sortnames-non-latin = , из них не латиницей: { $count }, { $estimate }
tasks-sortnames-nothing = Пока нечего искать: ничего не просканировано
tasks-sortnames-partial = Исполнителей без имени для сортировки: { $missing } из { $total }
tasks-start-fill-missing = Заполнить недостающее
tasks-job-romanize = Латинизация
tasks-reading-takes = , чтение займёт { $estimate }
tasks-romanize-all =
    { $count ->
        [1] У единственного названия, альбома или исполнителя есть имя для сортировки
        [one] Имя для сортировки есть у всех названий, альбомов и исполнителей ({ $count })
        [few] Имя для сортировки есть у всех названий, альбомов и исполнителей ({ $count })
        [many] Имя для сортировки есть у всех названий, альбомов и исполнителей ({ $count })
       *[other] Имя для сортировки есть у всех названий, альбомов и исполнителей ({ $count })
    }
tasks-romanize-nothing = Пока нечего читать: ничего не просканировано
tasks-romanize-partial = Названий, альбомов и исполнителей без имени для сортировки: { $missing } из { $total }
tasks-romanizing = Чтение { $progress }
tasks-romanize-skipped = Пропущено без японского словаря: { $count }
tasks-romanize-skipping = Из них с кандзи: { $kanji }; им нужен японский словарь из раздела «Настройки > Медиатека»
tasks-start-romanize = Латинизировать
tasks-tip = Открыть задачи медиатеки
tasks-window-title = zyv - Задачи
tasks-working-out-missing = Выясняется, чего не хватает...
tasks-rest-takes = , остальное займёт { $estimate }
tasks-measuring-takes = , измерение займёт { $estimate }
tasks-working-out-takes = , вычисление займёт { $estimate }
tasks-time-left = , осталось { $left }
tasks-failed-suffix = (с ошибкой: { $count })
tasks-file-suffix = — { $file }
tasks-no-beat-suffix = (без чёткого ритма: { $count })
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- — Смена темы

theme-toggle-to-dark = Переключить на тёмную тему
theme-toggle-to-light = Переключить на светлую тему

## tile- — Лицевые стороны плиток

tile-face-mosaic = Мозаика обложек
tile-face-tinted = Тонированная мозаика
tile-face-gradient = Градиентная карточка
tile-face-color = Цветная карточка

## toast- — Уведомления

toast-copied = Скопировано в буфер обмена

## track- — Название и сведения о треке

track-plays-count =
    { $count ->
        [one] { $digits } прослушивание
        [few] { $digits } прослушивания
        [many] { $digits } прослушиваний
       *[other] { $digits } прослушивания
    }
track-title-not-savable = Назовите трек, чтобы сохранить название
track-title-saving = Сохранение названия...
track-title-window-title = zyv - Переименовать трек
track-info-color-output-chip = Цветная плашка вывода
    .description = Показывать цветом чипа переход на общий микшер или передискретизацию трека; если выключено, это покажет маленький значок предупреждения
track-info-cycle-every = Смена каждые
    .description = Сколько показывается каждый набор строк перед следующим
track-info-cycle-rows = Чередовать строки
    .description = Сменять строки по очереди, а не показывать все сразу
track-info-delay = Задержка
    .description = Сколько прокручиваемая строка стоит на каждом конце
track-info-marquee = Бегущая строка
    .description = Что делает строка, слишком длинная для панели
track-info-menu-overflow = Переполнение
track-info-next = Далее: { $line }
track-info-opening = открытие...
track-info-output-fallback = Устройство отказало в монопольном выводе, поэтому звук идёт через общий микшер. Устройство сообщило: { $reason }
track-info-output-resample-exclusive = Этот файл — { $source } кГц, а карта приняла { $device } кГц, поэтому каждый отсчёт преобразуется на выходе. Устройство не согласилось работать на собственной частоте файла.
track-info-output-resample-mixer = Этот файл — { $source } кГц, а микшер работает на { $device } кГц, поэтому каждый отсчёт преобразуется на выходе. Монопольный режим передал бы карте собственную частоту файла.
track-info-output-resample-exclusive-stream = Этот поток — { $source } кГц, а карта приняла { $device } кГц, поэтому каждый отсчёт преобразуется на выходе. Устройство не согласилось работать на собственной частоте потока.
track-info-output-resample-mixer-stream = Этот поток — { $source } кГц, а микшер работает на { $device } кГц, поэтому каждый отсчёт преобразуется на выходе. Монопольный режим передал бы карте собственную частоту потока.
track-info-overflow-loop = По кругу
track-info-overflow-scroll = Прокрутка
track-info-overflow-truncate = Обрезать
track-info-queued-count = В очереди: { $count }
track-info-row-size = Размер строки { $number }
    .description = Насколько крупный текст в этой строке
track-info-speed = Скорость
    .description = Как быстро ползёт длинная строка
track-info-text-size = Размер текста
    .description = Какого размера текст
track-info-preset-ticker = Бегущая строка
track-info-preset-stacked = Стопкой
track-info-preset-technical = Технический
track-info-preset-rotating = Сменяющийся

## tracking- — Слежение за воспроизведением

tracking-title = Слежение
tracking-follow = За играющим
    .description = Раскрывать и прокручивать к играющему треку при каждой его смене
tracking-resume = Возвращаться в простое
    .description = Возвращаться к играющему треку, когда вы перестали листать
tracking-smooth = Плавная прокрутка
    .description = Плавно переезжать к треку, а не перескакивать

## transport- — Управление воспроизведением

transport-favourite-add = Добавить в избранное
transport-favourite-half-here = В избранном здесь, но не в сервисе плагина. Щёлкните, чтобы добавить и туда
transport-favourite-half-there = В избранном в сервисе плагина, но не здесь. Щёлкните, чтобы добавить и сюда
transport-favourite-nothing = Нечего добавлять в избранное
transport-favourite-remove = Убрать из избранного
transport-live = ЭФИР
transport-live-opening = Подключение к станции
transport-opening-track = Открытие трека
transport-live-reconnecting = Поток прервался; переподключение
transport-live-dropped = Потока больше нет
transport-live-jump = К прямому эфиру
transport-pieces = Элементы
    .description = Перетаскивайте вдоль строки, чтобы изменить порядок, и между строками, чтобы переместить; × и + на чипе скрывают и показывают

## tray- — Системный трей

tray-open = Открыть
tray-pause = Пауза
tray-play = Играть
tray-quit = Выход

## unit- — Единицы

unit-percent = { $value } %

## updater- — Обновление

updater-already-latest = Это уже последняя версия
updater-checksum-mismatch = контрольная сумма загрузки — { $digest }, а не { $expected }, как указано в выпуске
updater-checksum-missing-entry = В { $sums } нет записи для { $name }
updater-no-asset = В выпуске нет загрузки с именем { $name }
updater-no-checksums = В выпуске нет { $sums }
updater-no-release-build = Эта сборка не обновляется сама; берите новые версии там же, где взяли эту
updater-overran = Загрузка оказалась длиннее, чем указано в выпуске
updater-short = Загрузка остановилась на { $done } из { $bytes } Б
updater-size-mismatch = Сервер объявил { $claimed } Б, а выпуск весит { $bytes } Б

## valign- — Вертикальное выравнивание

valign-row = Вертикальное выравнивание
    .description = Куда сдвигается содержимое, когда у панели остаётся запас высоты
valign-top = Сверху
    .description = Разместить содержимое сверху
valign-middle = Посередине
valign-bottom = Снизу

## viz- — Разделы визуализаторов

viz-section-analysis = Анализ
viz-section-color = Цвет
viz-section-peaks = Пики
viz-section-playback = Воспроизведение
viz-section-scale = Шкала
viz-section-signal = Сигнал

## volume- — Громкость

volume-item-icon = Значок
volume-item-slider = Ползунок
volume-item-percent = Проценты
    .description = Громкость числом
volume-pieces = Элементы
    .description = Перетаскивайте вдоль полосы, чтобы изменить порядок; между строками или кнопками × и + на чипе — чтобы скрыть и показать. Если процент скрыт, его покажет подсказка динамика
volume-readout = Индикатор
    .description = Показывать уровень в процентах или как применяемое усиление в децибелах
volume-readout-decibels = Децибелы
volume-readout-percent = Проценты
volume-stretch = Растянуть
    .description = Позволить ползунку заполнить панель, а не ограничивать его ширину
volume-tip-mute = Выключить звук
volume-tip-mute-level = Выключить звук, { $level }
volume-tip-unmute = Включить звук
volume-tip-unmute-level = Включить звук, { $level }
volume-preset-fader = Фейдер
volume-preset-icon-only = Только значок

## vu- — VU-метр

vu-ballistics = Баллистика
    .description = VU медленно усредняет громкость; Пик резко взлетает и плавно опускается
vu-ballistics-peak = Пиковая
vu-ballistics-vu = VU
vu-cap-gravity = Падение пиков
    .description = Насколько резко падают отметки пиков, когда индикатор стихает
vu-channels = Каналы
    .description = Разделить стереопару или свести в один индикатор
vu-channels-mono = Моно
vu-channels-stereo = Стерео
vu-db-scale = Шкала дБ
    .description = Рисовать подписанные линии сетки на отметках дБ за индикаторами
vu-gradient-mode = Градиент
    .description = Окрашивать индикаторы по уровню: переход темы, цвета обложки при оформлении по песне или своя пара
vu-hold-on-pause = Замирать на паузе
    .description = На паузе держать индикаторы на месте, а не давать им упасть в тишину
vu-orientation = Ориентация
    .description = Край, от которого растут индикаторы
vu-peak-caps = Метки пиков
    .description = Держать отметку на недавнем пике каждого индикатора
vu-section-meter = Индикатор
vu-segment-gap = Зазор сегментов
    .description = Шов между ячейками стопки
vu-segment-height = Высота сегмента
    .description = Высота каждой ячейки в стопке
vu-style = Стиль
    .description = Сплошной столбец или сегменты как у светодиодов
vu-style-continuous = Сплошной
vu-style-segments = Сегменты
vu-preset-analog = Аналоговый
vu-preset-led-ladder = Светодиодная линейка
vu-preset-peak-hold = Удержание пика
vu-preset-mono-strip = Моно-полоса

## wall- — Стены плиток

wall-dim-always = Всегда
    .description = Держать плитки приглушёнными, даже когда ничего не играет; полностью видна только плитка под указателем
wall-dim-amount = Сила приглушения
    .description = Насколько приглушаются остальные плитки; 100 % скрывает их
wall-gap = Зазор
    .description = Промежуток между плитками
wall-name-alignment = Выравнивание имени
    .description = Выравнивание подписей под плитками
wall-rounding = Скругление
    .description = Скруглять углы каждой плитки; 100 % — круг
wall-section-picking = Выбор
wall-show-counts = Показывать числа
    .description = Число альбомов и треков под каждым названием
wall-tile-size = Размер плитки
    .description = Наибольшая сторона плиток; столбцы делят ширину панели поровну

## waveform- — Форма волны

waveform-bar-gap = Зазор столбцов
    .description = Промежуток между столбцами; без него они сливаются в одну фигуру
waveform-bar-width = Ширина столбца
    .description = Ширина каждого столбца полосы
waveform-outline = Контур
    .description = Рисовать контур столбцов вместо заливки
waveform-loudness = Полоса громкости
    .description = Рисовать громкость более плоской полосой внутри пиков
waveform-shade-played = Затенять сыгранное
    .description = Подкрашивать фон за уже сыгранной частью
waveform-split-bars = Разные цвета столбцов
    .description = Окрашивать столбцы по обе стороны от позиции своими цветами
waveform-played-bars = Сыгранные столбцы
    .description = Цвет столбцов позади позиции воспроизведения
waveform-unplayed-bars = Несыгранные столбцы
    .description = Цвет столбцов впереди позиции воспроизведения
waveform-gradient-mode = Источник цвета
    .description = Откуда столбцы берут цвета
waveform-scrobble-marker = Отметка скроббла
    .description = Отмечать точку, после которой трек считается заскроббленным
waveform-bookmarks = Закладки
    .description = Показывать закладки трека шевронами вдоль нижнего края
waveform-split-channels = Раздельные каналы
    .description = Рисовать левый и правый каналы отдельными строками
waveform-live-mode = Живая форма
    .description = Что рисует полоса, пока играет прямой эфир
waveform-live-trace = Линия
waveform-live-motion = Движение
waveform-live-window = Окно эфира
    .description = Сколько секунд эфира охватывает бегущая кривая
waveform-live-expression = Выражение движения
    .description = Форма для прямого эфира, по x и времени t
waveform-live-expression-error = { $reason }, поэтому полоса рисует форму по умолчанию
waveform-section-live = Эфир
waveform-streaming = ПОТОК
waveform-unavailable = Для этого трека нет формы волны
waveform-preset-progress = Прогресс
waveform-preset-solid = Сплошная
waveform-preset-outline = Контур
waveform-preset-stereo = Стерео
waveform-preset-blocks = Блоки

## welcome- — Приветствие и знакомство

welcome-add-folder = Добавить папку
welcome-folder-added = { $folder } теперь в медиатеке; треки появляются по мере чтения
welcome-folder-busy = Медиатека занята; добавьте { $folder } ещё раз, когда она закончит
welcome-and = и
welcome-back = Назад
welcome-card-menubar-title = Строка меню
welcome-card-music-title = Музыка
welcome-card-panels-title = Панели
welcome-card-playback-title = Воспроизведение
welcome-card-rearranging-title = Перестановка
welcome-card-settings-title = Настройки
welcome-close = Закрыть
welcome-design-mode-note = Для перестановки нужен режим дизайна, по умолчанию включённый вверху этого меню. Выключение блокирует макет, чтобы готовую раскладку нельзя было случайно сдвинуть.
welcome-done = Готово
welcome-drop-note = Бросьте на край панели, чтобы разделить её там, или в середину — чтобы объединить во вкладки; «Открепить» в её меню даёт ей отдельное окно.
welcome-key-left-click = Левый щелчок
welcome-key-middle-mouse = Средняя кнопка
welcome-layout-note = Сохраните расстановку как макет; рабочая область объединяет макеты и палитру в одно оформление, которым можно поделиться.
welcome-menu-add = Добавить в меню приложений
    .description = Добавить ярлык запуска и привязки файлов для этого AppImage
welcome-menu-failed = Не удалось добавить пункт меню
welcome-menu-not-now = Не сейчас
welcome-menu-note = AppImage не регистрирует себя сам. Здесь добавляются ярлык запуска и привязки аудиофайлов; за пределами вашей домашней папки ничего не меняется.
welcome-menu-title = Добавить zyv в меню приложений?
welcome-menubar-after = дважды, чтобы оставить её.
welcome-menubar-before = Когда строка меню скрыта, удерживайте
welcome-menubar-mid = , чтобы она всплыла над панелью, или нажмите
welcome-music-note = zyv сканирует её в медиатеку, а файлы остаются на своих местах. Другие папки добавляются в настройках, в разделе «Медиатека».
welcome-next = Далее
welcome-or = или
welcome-panels-note = Каждая поверхность — панель, а меню «Панели» в строке меню открывает новые.
welcome-playback-after = перематывают.
welcome-playback-before = включает и ставит на паузу;
welcome-quickplay-after = и трек заиграет.
welcome-quickplay-before = открывает быстрое воспроизведение: введите трек, нажмите
welcome-rearrange-after = в любом месте панели, чтобы переместить её.
welcome-rearrange-before = Перетащите вкладку или удерживайте
welcome-settings-hint-after = открывает настройки: палитру, прозрачность и поведение.
welcome-shelf-caption = Выбор заменяет оформление главного окна и завершает знакомство. Это окно всегда доступно в меню «Приложение > Приветствие».
welcome-stage-lead-quick-start = Выберите рабочую область, и главное окно переключится на неё: макеты, палитра, всё оформление.
welcome-stage-lead-welcome = Музыкальный плеер и медиатека, которые вы обустраиваете сами.
welcome-stage-title-quick-start = Быстрый старт
welcome-stage-title-welcome = Добро пожаловать в zyv
welcome-step-hint-after = или кнопками ниже.
welcome-step-hint-before = Листайте клавишами
welcome-tile-by = автор: { $author }
welcome-tour-intro = Короткое знакомство: откуда приходит музыка и где задаётся оформление. В конце — полка встроенных рабочих областей, каждая в один щелчок.
welcome-window-title = zyv - Приветствие

## window- — Кнопки окна

window-controls-close = Закрыть
window-controls-maximize = Развернуть
window-controls-mini-toggle = Мини-режим
window-controls-minimize = Свернуть
window-controls-pieces = Кнопки
    .description = Перетаскивайте вдоль полосы, чтобы изменить порядок; перетаскивайте между рядами или используйте крестик и плюс на плашке, чтобы скрыть и показать. Кнопка мини-режима появляется, когда назначен мини-макет
window-controls-pin = Закрепить
window-controls-pin-mini-only = Закреплять только в мини
    .description = Показывать кнопку закрепления, только пока окно в мини-макете. Закрепление в Wayland требует KWin и установки вне Flatpak
window-controls-pin-tip-off = Больше не держать поверх других окон
window-controls-pin-tip-on = Держать поверх других окон
window-controls-style = Стиль
    .description = Плоские значки или светофор macOS
window-controls-style-icons = Значки
window-controls-title = Кнопки окна
window-controls-traffic-lights = Светофор

## workspace- — Рабочие области

workspace-apply-body = Будет заменено всё оформление: макеты, палитра и внешний вид.
workspace-apply-failed = Не удалось прочитать это рабочее пространство, поэтому ничего не изменилось.
workspace-apply-imported-body = Она сохранена в ваших рабочих областях. Если применить её сейчас, будет заменено всё оформление: макеты, палитра и внешний вид.
workspace-apply-imported-title = Импортировано: «{ $name }»
workspace-apply-screen-shader-named = Применяет шейдер поверх { $name } ко всему окну.
workspace-apply-screen-shader-plain = Применяет шейдер поверх ко всему окну.
workspace-apply-shader-count =
    { $count ->
        [one] Включает { $count } шейдер: { $names }
        [few] Включает { $count } шейдера: { $names }
        [many] Включает { $count } шейдеров: { $names }
       *[other] Включает { $count } шейдера: { $names }
    }
workspace-requires-missing =
    { $count ->
        [1] Использует незапущенный плагин: { $plugins }
        [one] Использует { $count } незапущенный плагин: { $plugins }
        [few] Использует { $count } незапущенных плагина: { $plugins }
        [many] Использует { $count } незапущенных плагинов: { $plugins }
       *[other] Использует { $count } незапущенного плагина: { $plugins }
    }
workspace-apply-shaders-approve-body = Одобрение разрешит им работать на этой машине. Без них оформление применится голым, а шейдеры останутся в его пуле.
workspace-apply-shaders-plain-body = Без них оформление применится голым, а шейдеры останутся в его пуле.
workspace-byline-author = автор: { $author }
workspace-byline-version = версия { $version }
workspace-context-add-panel = Добавить панель
workspace-dialog-apply = Применить
workspace-dialog-apply-title = Применить «{ $name }»?
workspace-dialog-approve-apply = Одобрить и применить
workspace-dialog-cancel = Отмена
workspace-dialog-close = Закрыть
workspace-dialog-close-title = Закрыть «{ $name }»?
workspace-dialog-export = Экспорт
workspace-dialog-layout-name-placeholder = Название макета
workspace-dialog-not-now = Не сейчас
workspace-dialog-overwrite = Перезаписать
workspace-dialog-overwrite-title = Перезаписать «{ $name }»?
workspace-dialog-save = Сохранить
workspace-dialog-save-layout-title = Сохранить макет
workspace-dialog-save-workspace-title = Сохранить рабочую область
workspace-dialog-with-shaders = С шейдерами
workspace-dialog-without-shaders = Без шейдеров
workspace-dialog-workspace-name-placeholder = Название рабочей области
workspace-drop-add-queue = Добавить в очередь
workspace-drop-play-now = Играть сейчас
workspace-hint-or = или
workspace-hint-then = затем
workspace-import = Импорт
workspace-launcher-hint = Добавьте первую панель, чтобы начать, или выберите пресет в меню «Рабочая область > Применить рабочую область»
workspace-launcher-need-help = Нужна помощь?
workspace-launcher-open-welcome = Открыть окно приветствия
workspace-launcher-title = Пустое окно
workspace-layout-apply-body = Текущий макет этого окна будет заменён.
workspace-layout-overwrite-body = Сохранённый макет будет заменён текущим.
workspace-layout-preset-restore-failed = Не удалось восстановить пресет макета этого окна, поэтому оно открывается пустым.
workspace-layout-restore-failed = Не удалось восстановить сохранённый макет, поэтому это окно открывается пустым.
workspace-mini-tip-back = Вернуться к полному макету
workspace-mini-tip-shrink = Свернуть в мини-плеер
workspace-overwrite-body = Сохранённая рабочая область будет заменена текущим оформлением.
workspace-panel-locked-close-body = Эта панель закреплена на месте. Если закрыть её, она уйдёт из макета.
workspace-save-current = Сохранить текущее
workspace-screen-shader-hint-before = Выключить его можно в любой момент клавишами
workspace-workspace-restore-failed = Не удалось восстановить макет рабочей области, поэтому это окно открывается пустым.
workspace-shipped-default = (По умолчанию)
workspace-shipped-default-blurb = Так zyv выглядит сразу после установки: полупрозрачные поверхности поверх рабочего стола, без рамок окна, без окраски по обложке. Отправная точка, от которой отходят все остальные оформления здесь.
workspace-shipped-critters-blurb = Всё приложение как однобитный оттиск: упорядоченный дизеринг на каждой поверхности, тона, сминаемые суббасом, и стена шума, извивающаяся под песню, — по мотивам гравюр, которые его вдохновили.
workspace-shipped-diffuse-blurb = Только играющий альбом: обложка и карточка воспроизведения одной группой на всё окно, прозрачные поверхности поверх фона, без швов. Медиатека, очередь и текст песни ждут в выдвижной панели у правого края и выезжают поверх музыки, когда указатель наводится на ручку. Монохромно, так что цвет дают обложки.
workspace-shipped-metro-blurb = Плоские панели и просторные строки в Segoe UI, с окраской по обложке, чтобы вся палитра следовала за играющей обложкой.
workspace-shipped-phosphor-blurb = Всё моноширинное. Consolas, зелёным по чёрному, без обложки в быстром воспроизведении: терминал, который почему-то играет музыку.
workspace-shipped-vinylux-blurb = Круглый CD из обложки, поля метаданных слева и треки, сгруппированные по альбомам, с точками оценок.
workspace-shipped-dentreck-blurb = Макет, с которым спорит весь этот проект. Непрозрачные панели, столбцы фильтров по исполнителю и альбому, плотная таблица треков и строка меню там, где она была всегда.
workspace-shipped-llama-klangor-blurb = Ещё один классический плеер таким, каким вы его помните, а не каким он был: Tahoma, тёмная тема, без рамок, точечный спектр поверху и режим шторки в мини-макете.

## dictionary- — Словари чтений

dictionary-summary-ipadic = Японский словарь, дающий чтения кандзи. Без него кана и хангыль всё равно латинизируются, а китайский читается как пиньинь, но название с кандзи пропускается
font-picker-default = По умолчанию
font-picker-search = Поиск шрифтов
status-report-indexed = проиндексировано: { $count }
status-report-unchanged = без изменений: { $count }
status-report-untagged = без тегов: { $count }
status-report-removed = удалено: { $count }
status-report-unreachable = недоступно папок: { $count }
status-report-stopped-early = остановлено досрочно
status-report-updated = обновлено: { $count }
status-report-renamed = переименовано: { $count }

## reason-
reason-no-connection = нет соединения
reason-not-utf8 = содержимое не является допустимым UTF-8
reason-cut-short = запрос прерван: ждёт команда
reason-bad-url = неверный адрес
reason-unknown-scheme = адрес не http и не https
reason-too-many-redirects = слишком много перенаправлений
reason-bad-status = не удалось прочитать строку состояния ответа
reason-bad-header = не удалось прочитать заголовок ответа
reason-http-error = ошибка протокола HTTP
reason-bad-proxy = неверная настройка прокси
reason-proxy-unreachable = прокси недоступен
reason-proxy-refused = прокси отклонил учётные данные
reason-host-not-found = имя узла не найдено
reason-connect-failed = не удалось установить соединение
reason-network-error = соединение прервалось
reason-service-returned = сервис ответил { $status }
reason-server-returned = сервер ответил { $status }
reason-no-trash = нет доступной корзины
reason-not-trashed = не удалось переместить в корзину
reason-not-appimage = zyv запущен не из AppImage
reason-no-data-folder = нет папки пользовательских данных для записи
reason-nothing-to-measure = измерять больше нечего
reason-nothing-to-analyze = анализировать больше нечего
reason-nothing-to-romanize = романизировать больше нечего
reason-cancelled = отменено
reason-server-error = сервер вернул ошибку
reason-unrecognized-answer = ответ не удалось понять
reason-no-token = в ответе нет токена
reason-no-session = в ответе нет сеанса
reason-no-weights = у этой модели нет весов
reason-no-audiodb-key = нет ключа TheAudioDB
reason-no-acoustid-key = нет ключа приложения AcoustID
reason-no-image = сервер не вернул изображение
reason-system-eacces = доступ запрещён
reason-system-eperm = операция не разрешена
reason-system-enoent = нет такого файла или папки
reason-system-enospc = на диске нет места
reason-system-edquot = превышена дисковая квота
reason-system-erofs = диск только для чтения
reason-system-eexist = уже существует
reason-system-eisdir = это папка
reason-system-enotdir = часть пути не является папкой
reason-system-enotempty = папка не пуста
reason-system-eio = ошибка ввода-вывода
reason-system-ebusy = файл или устройство заняты
reason-system-etxtbsy = файл используется
reason-system-exdev = находится в другой файловой системе
reason-system-enametoolong = слишком длинное имя
reason-system-eloop = слишком много символических ссылок
reason-system-emfile = слишком много открытых файлов
reason-system-enomem = недостаточно памяти
reason-system-econnrefused = в соединении отказано
reason-system-etimedout = время ожидания соединения истекло
reason-system-ehostunreach = узел недоступен
reason-system-enetunreach = сеть недоступна
reason-system-econnreset = соединение сброшено
reason-system-epipe = соединение закрыто
