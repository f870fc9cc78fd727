### zyv の日本語ロケール (ja)。ソースの en-CA リソースをキーごとに、同じ順序で
### そのまま写しています。
###
### 用語集(ひとつの概念にはひとつの語):
###   track — トラック(数えるときは「曲」); album — アルバム(「枚」);
###   queue — キュー; playlist — プレイリスト; panel — パネル;
###   workspace — ワークスペース; layout — レイアウト; shader — シェーダー;
###   preset — プリセット; scrobble — Scrobble(スクロブル); pass — パス;
###   library — ライブラリ; artist — アーティスト; cover — ジャケット;
###   tag — タグ; chip — チップ; bookmark — ブックマーク;
###   favourite — お気に入り; seek bar — シークバー。

## about-

about-check-failed = GitHub に接続できませんでした
about-check-for-updates = アップデートを確認
about-checking = 確認中...
about-download = ダウンロード
about-downloading = ダウンロード中... { $percent }%
about-get-it = 入手
about-license-lead = ライセンス:
about-notice-lead = サードパーティーの告知:
about-release-notes = リリースノート
about-restart-now = 今すぐ再起動
about-up-to-date = 最新バージョンです
about-update-failed = アップデートに失敗しました: { $error }
about-version = バージョン { $version }
about-version-available = バージョン { $version } が利用できます
about-version-ready = バージョン { $version } の準備ができました
about-window-title = zyv - このアプリについて
about-copyright = 著作権

## ago-

ago-just-now = たった今
ago-minutes = { $count }分前
ago-hours = { $count }時間前
ago-days = { $count }日前
ago-weeks = { $count }週間前
ago-years = { $count }年前

## align-

align-row = 配置
    .description = パネルに余白があるときに内容を寄せる位置

## arrange-

arrange-shown = 表示
    .description = 配置したチップ(表示される順)
arrange-hidden = 非表示
    .description = 配置していないチップ。上へドラッグすると表示されます
arrange-add-row = 行を追加

## art-

art-always = 何も再生していないときもジャケットを奥に下げたままにし、ポインターを乗せたジャケットだけを全面表示します
art-convert = 変換...
    .description = 選択したトラックを別の形式に変換します
art-covers-section = ジャケット
art-desaturate = 再生中のアルバム以外のジャケットをモノクロにします。ポインターを乗せると色が戻ります
art-dim-while-playing = 再生中のアルバム以外のジャケットを暗くします。ポインターを乗せると明るく戻ります
art-disc-style = ディスクのスタイル
art-edit-tags = タグを編集...
    .description = 選択したトラックをタグエディターで開きます
art-fill-panel = パネルいっぱいに表示
art-follow-description = トラックが変わるたびに再生中のアルバムまでスクロールします
art-glow = グロー
art-label-position = ラベルの位置
art-letter-rail = 頭文字レール
art-layout-section = レイアウト
art-perspective = 遠近感
art-recede = 奥行き
art-spacing = 間隔
art-stride = 送り幅
art-visible = 表示するジャケット数
art-tilt = 傾き
art-reflections = 反射
art-resume-description = ブラウズをやめると再生中のアルバムへ戻ります
art-shadows = ドロップシャドウ
art-smooth-description = アルバムへ飛ばずになめらかに移動します
art-title = アルバムカルーセル
art-vertical-layout = 縦レイアウト
art-preset-gallery = ギャラリー
art-preset-spotlight = スポットライト
art-preset-browse = ブラウズ
art-preset-jukebox = ジュークボックス

## artist-

artist-grid-clear-picked = 選択したアーティストを解除
    .description = このグリッドで選んだアーティストを解除します
artist-grid-desaturate = 再生中はモノクロに
artist-grid-dim-while-playing = 再生中は暗く
artist-grid-follow-description = トラックが変わるたびに再生中のアーティストまでスクロールします
artist-grid-group-mode = タイルの単位
    .description = アルバムアーティストでは、ゲスト参加をリリースしたアーティストのタイルにまとめます。トラックアーティストでは、参加者ごとに個別のタイルを作ります
artist-grid-pick-filters = 選択でライブラリを絞り込む
    .description = アーティストをクリックするとライブラリをそのアーティストに絞り込みます
artist-grid-play-artists = { $count }組のアーティストを再生
artist-grid-portraits = アーティスト写真
    .description = 各アーティスト自身の写真を表示します。名前ごとに一度だけ探してディスクに保存します。オフにすると最初のアルバムのジャケットを表示します
artist-grid-resume-description = ブラウズをやめると再生中のアーティストへ戻ります
artist-grid-section-grouping = グループ化
    .description = アーティストをタイルにまとめる方法
artist-grid-show-names = 名前を表示
    .description = ポインターを乗せたときだけでなく、すべてのタイルの下にアーティスト名を表示します
artist-grid-smooth-description = アーティストへ飛ばずになめらかに移動します
artist-grid-tally = アルバム{ $albums }枚、{ $tracks }曲
artist-grid-track-artist = トラックアーティスト
    .description = トラックアーティストごとにタイルをひとつ
artist-grid-preset-spotlight = スポットライト
artist-grid-preset-compact = コンパクト
artist-grid-preset-browse = ブラウズ
artist-grid-preset-shelf = 棚
artist-grid-preset-portraits = ポートレート

## autoeq-

autoeq-window-title = AutoEq
autoeq-placeholder = ヘッドホンや IEM を検索 (例: HD 600、AirPods、Zero)...
autoeq-search = AutoEq を検索
autoeq-searching = 検索中...
autoeq-loading = AutoEq データベースを読み込み中...
autoeq-none = 「{ $text }」に一致するヘッドホンのプロファイルはありません
autoeq-failed = AutoEq エラー: { $reason }
autoeq-apply = 適用
autoeq-applied = 適用済み
autoeq-import-file = プリセットファイルを読み込む
autoeq-save = 保存
autoeq-saved = 保存済み
    .description = このプロファイルはこのコンピューターに保存されています
autoeq-saved-info = 「{ $name }」として保存しました
autoeq-save-failed = プリセットファイルを書き込めませんでした
autoeq-applied-info = 適用済み: { $name } ({ $source })
autoeq-applied-info-preamp = 適用済み: { $name } ({ $source })、プリアンプ { $db } dB
autoeq-imported-info = 読み込み済み: { $name }
autoeq-imported-info-preamp = 読み込み済み: { $name }、プリアンプ { $db } dB
autoeq-read-failed = ファイルを開けませんでした: { $reason }
autoeq-parse-failed = プロファイルを読み取れませんでした: { $reason }
autoeq-import-untitled = カスタム

## bake-

bake-window-title = zyv - 埋め込み
bake-title = 保存済みメタデータを埋め込む
bake-intro = 保存済みのメタデータをファイル自体に書き込み、ほかのプレーヤーでも読めるようにします。再計算は行いません。
bake-formats = MP3 と FLAC のみ。ほかの形式と CUE のトラックはスキップします
bake-source-lyrics = 歌詞
bake-source-gain = ReplayGain
bake-source-acoustic = 音響の記述
bake-detail-nothing = 埋め込む保存データはありません
bake-detail-only-skipped = 書き込むものはありません。{ $skipped }件をスキップ
bake-detail-writes = 書き込むファイル { $count }件
bake-detail-writes-skipped = 書き込むファイル { $count }件、{ $skipped }件をスキップ
bake-error-read = ライブラリを読み込めませんでした: { $error }
bake-survey-counting = ライブラリを調べています...
bake-survey-progress = タグを読み込み中: { $done } / { $total }
bake-nothing-to-embed = 埋め込むものはありません。zyv が保存しているものはすべてファイルに入っています
bake-rewrites = { $count }件のファイルを書き換えます
bake-hint-before = 埋め込むには
bake-hint-key = Enter
bake-hint-after = を押します
bake-embed = 埋め込む
bake-cancel = キャンセル
bake-summary-files = { $count }件のファイル
bake-summary-updated = { $files }件を更新
bake-summary-stopped = { $files }件を更新したところで停止
bake-summary-skipped = 、{ $count }件をスキップ
bake-summary-failed = 、{ $count }件が失敗

## biography-

biography-active-between = 活動期間 { $from }–{ $to }
biography-active-since = { $from }から活動
biography-background = 背景
    .description = テキストの後ろにアーティストの写真を薄く表示します
biography-background-opacity = 背景の不透明度
    .description = 背景の写真をどれだけはっきり見せるか
biography-cycle = ヘッダー画像を切り替え
    .description = ヘッダーでアーティストの写真を順に切り替えます
biography-cycle-interval = 切り替え間隔
    .description = ヘッダーの各写真を次に切り替えるまでの時間
biography-fill-width = 幅いっぱいに表示
    .description = ヘッダーの写真をパネルの幅いっぱいに広げます
biography-flag = 国旗
    .description = アーティストの国の国旗を表示します
biography-from-lastfm = Last.fm より
biography-header-banner = バナー帯
    .description = ヘッダーの写真を細い帯で表示します
biography-header-blur = ぼかしで余白を埋めて収める
    .description = 写真全体をヘッダーに収め、残りをぼかしたコピーで埋めます
biography-header-fanart = ファンアート
    .description = ヘッダーには横長のファンアートを優先します
biography-header-height = ヘッダーの高さ
    .description = ヘッダーの高さ
biography-header-image = ヘッダー画像
    .description = 上部にアーティストの写真を表示します
biography-header-overlay = ヘッダーに名前を重ねる
    .description = ヘッダーの写真の上にアーティスト名を描きます
biography-keep-aspect = 縦横比を保つ
    .description = ヘッダーの写真の本来の縦横比を保ちます
biography-listeners-count = リスナー { $count }人
biography-looking-up = { $name } を検索中
biography-name-source = 名前の取得元
    .description = どのタグの名前でアーティストの経歴を表示するか
biography-no-artist-tag = アーティストタグなし
    .description = 再生中のトラックにアーティストタグがないときに表示されます
biography-no-text = 経歴はまだありません
biography-not-found = { $name } の情報は見つかりませんでした
biography-plays-count = 再生 { $count }回
biography-profile = 出身と活動年
    .description = アーティストの出身地と活動していた年を表示します
biography-refresh = 経歴を更新
biography-seconds = { $count }秒
biography-similar-artists = 似ているアーティスト
    .description = このアーティストに似たアーティストを一覧表示します
biography-similar-heading = 似ている
biography-stats = 統計
    .description = アーティストのリスナー数と再生回数を表示します
biography-tags = タグ
    .description = リスナーがアーティストに付けたタグを表示します
biography-title = 経歴
biography-top-tracks = 人気トラック
    .description = アーティストの最も再生されたトラックを一覧表示します
biography-top-tracks-count = トラック数
biography-top-tracks-heading = 人気トラック
biography-preset-reader = 読み物
biography-preset-poster = ポスター
biography-preset-discover = 発見
biography-preset-compact = コンパクト

## bookmark-

bookmark-new-title = 新しいブックマーク
bookmark-edit-title = ブックマークを編集
bookmark-window-title = zyv - { $verb }
bookmark-name = 名前
bookmark-name-placeholder = 省略可。空欄の場合は時刻が名前になります
bookmark-position = { $time } の位置
bookmark-color = 色
    .description = シークバー上のブックマークの印の色
bookmark-color-accent = テーマのアクセント
bookmark-color-custom = カスタム...
bookmark-color-red = 赤
bookmark-color-orange = オレンジ
bookmark-color-yellow = 黄
bookmark-color-green = 緑
bookmark-color-teal = ティール
bookmark-color-blue = 青
bookmark-color-purple = 紫
bookmark-color-pink = ピンク
bookmark-save = 保存
bookmark-hint-before = 保存するには
bookmark-hint-key = Enter
bookmark-hint-after = を押します
bookmark-menu-play = ここから再生
    .description = このブックマークからトラックを再生します
bookmark-menu-rename = 名前を変更...
bookmark-menu-color = 色
bookmark-menu-move = 再生位置へ移動
bookmark-menu-remove = 削除
bookmark-menu-remove-many = { $count }件のブックマークを削除

## bookmarks-

bookmarks-title = ブックマーク
bookmarks-empty = ブックマークはまだありません。トラックの再生中に M を押すと追加でき、Shift+M で名前を付けられます。

## button-

button-state-playback = 再生
button-state-playback-playing = 再生中
button-state-playback-paused = 一時停止中
button-state-repeat = リピート
button-state-repeat-off = オフ
button-state-repeat-all = キュー
button-state-repeat-one = トラック
button-state-shuffle = シャッフルの順序
button-state-shuffle-random = ランダム
button-state-shuffle-similar = 似た曲
button-state-shuffling = シャッフル
button-state-shuffling-on = オン
button-state-shuffling-off = オフ
button-state-mute = ミュート
button-state-mute-muted = ミュート中
button-state-mute-unmuted = ミュート解除
button-state-stop-after = このトラックで停止
button-state-stop-after-armed = 予約済み
button-state-stop-after-off = オフ
button-state-ab-repeat = A-B リピート
button-state-ab-repeat-off = 印なし
button-state-ab-repeat-a-set = A を設定済み
button-state-ab-repeat-looping = リピート中
button-state-continuation = 続けて再生
button-state-continuation-off = オフ
button-state-continuation-continue = リスト順
button-state-continuation-weighted = 未再生を優先
button-state-stop = 停止
button-state-stop-active = 読み込み済み
button-state-stop-idle = 何も読み込んでいません
button-state-crossfade = クロスフェード
button-state-crossfade-off = オフ
button-state-crossfade-on = オン
button-state-crossfade-albums = アルバム内でクロスフェード
button-state-crossfade-albums-off = オフ
button-state-crossfade-albums-on = オン
button-state-sleep = スリープタイマー
button-state-sleep-armed = 予約済み
button-state-sleep-off = オフ
button-state-eq = イコライザー
button-state-eq-on = オン
button-state-eq-off = オフ
button-state-exclusive-output = 排他出力
button-state-exclusive-output-on = オン
button-state-exclusive-output-off = オフ
button-state-replaygain = ReplayGain
button-state-replaygain-off = オフ
button-state-replaygain-track = トラック
button-state-replaygain-album = アルバム
button-state-theme = テーマ
button-state-theme-dark = ダーク
button-state-theme-light = ライト
button-state-design-mode = デザインモード
button-state-design-mode-on = オン
button-state-design-mode-off = オフ
button-state-resize-lock = パネルのサイズ固定
button-state-resize-lock-locked = 固定
button-state-resize-lock-unlocked = 固定解除
button-state-menubar = メニューバー
button-state-menubar-shown = 表示
button-state-menubar-hidden = 非表示
button-state-decorations = OS のウィンドウ枠
button-state-decorations-on = オン
button-state-decorations-off = オフ
button-state-art-theming = 曲に合わせたテーマ
button-state-art-theming-on = オン
button-state-art-theming-off = オフ
button-state-quit-to-tray = トレイに常駐
button-state-quit-to-tray-on = オン
button-state-quit-to-tray-off = オフ
button-state-seams = パネルの継ぎ目
button-state-seams-on = オン
button-state-seams-off = オフ
button-state-readings = 名前の読み
button-state-readings-on = オン
button-state-readings-off = オフ
button-state-scrobbling = Scrobble
button-state-scrobbling-on = オン
button-state-scrobbling-off = オフ
button-state-discord = Discord のステータス
button-state-discord-on = オン
button-state-discord-off = オフ
button-state-broadcast = Icecast 配信
button-state-broadcast-on = オン
button-state-broadcast-off = オフ
button-state-capture = 曲の録音
button-state-capture-on = オン
button-state-capture-off = オフ
button-state-favourite = お気に入り
button-state-favourite-on = お気に入り
button-state-favourite-half = 片方だけお気に入り
button-state-favourite-off = お気に入りではない
button-state-favourite-none = 印を付ける対象なし
button-state-mini = ミニレイアウト
button-state-mini-mini = ミニ
button-state-mini-primary = メイン
button-state-watch-folders = フォルダーを監視
button-state-watch-folders-on = オン
button-state-watch-folders-off = オフ
button-state-post-shader = オーバーレイシェーダー
button-state-post-shader-on = オン
button-state-post-shader-off = オフ
button-state-backdrop-shader = 背景シェーダー
button-state-backdrop-shader-on = オン
button-state-backdrop-shader-off = オフ
button-state-backdrop-all-windows = すべてのウィンドウに背景
button-state-backdrop-all-windows-on = オン
button-state-backdrop-all-windows-off = オフ
button-state-milkdrop-backdrop = MilkDrop 背景
button-state-milkdrop-backdrop-on = オン
button-state-milkdrop-backdrop-off = オフ
button-state-milkdrop-hard-cuts = MilkDrop のハードカット
button-state-milkdrop-hard-cuts-on = オン
button-state-milkdrop-hard-cuts-off = オフ
button-state-milkdrop-lock = MilkDrop のプリセット固定
button-state-milkdrop-lock-locked = 固定
button-state-milkdrop-lock-unlocked = 固定解除
button-editor-section-buttons = ボタン
button-editor-section-layout = レイアウト
    .description = ストリップ上のボタン(順番どおり)。ボタンはすべて下のトレイから始まり、下へドラッグして戻すと削除せずにストリップから外せます。
button-editor-add = ボタンを追加
button-editor-empty = ボタンはまだありません。追加して動作を選んでください。
button-editor-unnamed = コマンドなし
button-editor-action = コマンド
    .description = このボタンをクリックしたときの動作。
button-editor-action-none = コマンドを選択
button-editor-action-search = コマンドを検索
button-editor-action-empty = 一致なし
button-editor-state = 連動
    .description = このボタンのアイコン、色、ツールチップが連動するプレーヤーの状態。
button-editor-state-none = なし
button-editor-case-always = 常に
button-editor-preview = プレビュー
button-editor-icon = アイコン
button-editor-color = 色
button-editor-tip = ツールチップ
button-editor-tip-placeholder = ポインターを乗せたときの表示

## choice-

choice-both = 両方
choice-dim = 暗く
choice-hide = 隠す

## columns-

columns-album-artist-sort = アルバムアーティストの読み
columns-album-sort = アルバムの読み
columns-artist-sort = アーティストの読み
columns-bits = ビット
columns-bpm = BPM
columns-codec = コーデック
columns-cover = ジャケット
columns-fav = お気に入り
columns-gain = ゲイン
columns-kbps = kbps
columns-khz = kHz
columns-name = 名前
columns-number = 番号
columns-scanned = スキャン日
columns-similar = 類似度
columns-source = ソース
columns-title-sort = タイトルの読み

## composite-

composite-add-panel = パネルを追加
composite-host-settings = { $host } の設定
composite-move-left = 左へ移動
composite-move-right = 右へ移動
composite-remove = 外す
composite-replace = 置き換え

## console-

console-clear = クリア
console-copy = コピー
console-empty-filtered = このレベルには何もありません
console-empty-none = まだ何も記録されていません
console-filter-error = エラー
console-filter-info = 情報
console-filter-warn = 警告
console-follow = 追従
console-line-count = { $count }行
console-open-button = コンソールを開く
console-reveal = 場所を開く
console-window-title = zyv - コンソール

## content-

content-filter = フィルター
content-no-track = トラックなし
content-total-genres = ジャンル
content-total-time = 合計時間

## convert-

convert-arg-names-file = 「{ $token }」はファイルを指定しています。出力先はフォルダーとパターンで決まります
convert-section-output = 出力
convert-section-preview = プレビュー
convert-arg-not-flag-or-value = 「{ $token }」はフラグでもその値でもありません
convert-check-wrote-nothing = ffmpeg は正常に終了しましたが、何も書き出しませんでした
convert-custom-ext-empty = 拡張子でコンテナーが決まるため、拡張子が必要です
convert-custom-ext-invalid = 「{ $ext }」はコンテナー名ではありません。英数字のみで、ドットは不要です
convert-dialog-browse = 参照...
convert-dialog-check-passed = この設定で ffmpeg が短い無音をエンコードできたので、動作します
convert-dialog-check-waiting = 入力を止めると ffmpeg で確認します
convert-dialog-checking = ffmpeg で確認中...
convert-dialog-choose-folder = 書き出し先のフォルダーを選択
convert-dialog-convert-button = 変換
convert-dialog-custom-label = カスタム
convert-dialog-custom-menu-item = カスタム...
convert-dialog-custom-note = 引数は空白で区切られるため、引用符は使えません。カスタム形式では埋め込み画像はコピーされません
convert-dialog-format-not-ready = 入力した形式はまだ ffmpeg の確認を通っていません
convert-dialog-label-extension = 拡張子
convert-dialog-label-format = 形式
convert-dialog-label-into = 出力先
convert-dialog-label-named = 名前
convert-dialog-mirror = ライブラリのフォルダー構成を再現
convert-dialog-nothing-to-convert = 変換するものはありません。すべての行がスキップされます
convert-dialog-pattern-help = / でフォルダーを作成し、形式で拡張子が決まります
convert-dialog-pick-folder = 書き出し先のフォルダーを選択
convert-dialog-span-note = { $count }曲を CUE イメージから切り出し、ライブラリのタグを付けます
convert-dialog-will-convert = { $total }件中 { $count }件を変換します
convert-dialog-window-title = zyv - 変換
convert-ffmpeg-silent-failure = ffmpeg が理由を示さずに失敗しました
convert-flag-attach = -attach は別のファイルを読み込むため、ここでは使えません
convert-flag-f = 拡張子でコンテナーが決まるため、-f は指定できません
convert-flag-i = 入力は選択したトラックなので、-i は指定できません
convert-flag-n = -n は毎回すでに付いています
convert-flag-y = ここでは上書きしないため -y は使えません。既存の出力先はスキップされます
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbps
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbps
convert-preset-wav = WAV
convert-skip-duplicate = ほかのトラックと同じ名前になります
convert-skip-exists = すでに存在します
convert-summary-failed = 、{ $count }件が失敗
convert-summary-files = { $count }件のファイル
convert-summary-line = { $files }を { $dest } へ
convert-summary-skipped = 、{ $count }件をスキップ
convert-summary-stopped = { $files }を { $dest } へ書き出したところで停止
convert-version-answered = { $binary } は起動しましたが、バージョンを返しませんでした

## cover-

cover-art-back = 裏
    .description = 裏ジャケットを表示します
cover-art-disc = ディスク
    .description = ディスクの画像を表示します
cover-art-front = 表
    .description = 表ジャケットを表示します
cover-artwork = 画像
    .description = 表示する画像。ファイルにない画像は表ジャケットで代用します
cover-disc-style = ディスクのスタイル
    .description = 画像を CD またはレコードのレーベル風に表示します
cover-disc-off = オフ
cover-disc-cd = CD
    .description = 画像を CD 風に表示します
cover-disc-vinyl = レコード
    .description = 画像をレコードのレーベル風に表示します
cover-editor-choose-image = 画像を選択
    .description = ジャケットにする画像ファイルを選びます
cover-editor-multiple = 複数
cover-editor-none = なし
cover-editor-not-an-image = このファイルは zyv が埋め込める画像ではありません
cover-editor-not-decoded = この画像をデコードできませんでした
cover-editor-reading = 現在の画像を読み込み中...
cover-editor-remove = 削除
cover-editor-replace = 置き換え
cover-editor-revert = 元に戻す
cover-editor-save-errors = { $count }件のファイルが失敗しました。{ $error }
cover-editor-saving-progress = 保存中 { $done }/{ $total }...
cover-editor-search-online = オンラインで検索
cover-editor-section = ジャケット画像
cover-editor-slot-back = 裏ジャケット
cover-editor-slot-front = 表ジャケット
cover-editor-slot-media = メディア
cover-editor-will-remove = 削除予定
cover-editor-window-title = zyv - ジャケットエディター
cover-matcher-blocked-fetching = 画像全体を取得中...
cover-matcher-blocked-no-cover = 設定するジャケットがありません
cover-matcher-blocked-pick = 設定するジャケットを選んでください
cover-matcher-cover-count = ジャケット { $count }件
cover-matcher-editor-closed = ジャケットエディターが閉じられました
cover-matcher-no-covers = ジャケットが見つかりません
cover-matcher-search-failed = 検索に失敗しました: { $error }
cover-matcher-set-cover = ジャケットに設定
cover-matcher-setting = 設定中...
cover-matcher-tile-info = { $provider }  { $width }px
cover-matcher-unsupported-format = 対応していない画像形式です
cover-matcher-window-title = zyv - ジャケット検索
cover-spin = 回転
cover-spin-disc = ディスクを回転
cover-spin-ramp = 回転の立ち上がり
cover-spin-speed = 回転速度
cover-stretch = 引き伸ばし
cover-stretch-to-fill = 引き伸ばして埋める
cover-title = ジャケット画像
cover-preset-turntable = ターンテーブル
cover-preset-cd-player = CD プレーヤー
cover-preset-disc-scan = ディスクスキャン
cover-preset-preview = プレビュー

## cue-

cue-menu-insert = ここにマーカーを挿入
cue-menu-bookmark = ここにブックマークを追加
cue-menu-remove = マーカーを削除

## directory-

directory-window-title = 放送局ディレクトリ
directory-placeholder = radio-browser.info で放送局を探す
directory-search = ディレクトリを検索
directory-add = 追加
directory-add-play = 追加して再生
directory-added = 登録済みの放送局
directory-searching = radio-browser.info を検索中...
directory-none = ディレクトリに「{ $text }」に一致するものはありません
directory-failed = ディレクトリサービスが応答しませんでした: { $reason }
directory-bitrate = { $kbps } kbps

## dock-

dock-empty-tab = 空のタブ
dock-unnamed = 無題
dock-tiles = タイル表示
dock-zoom-in = 拡大
dock-zoom-out = 縮小
dock-collapse = 折りたたむ
dock-expand = 展開

## drawer-

drawer-add-tooltip = ドロワーパネルを追加
drawer-answers = 反応する選択
    .description = ドロワーを開く選択: 自分のメインパネルでの選択のみか、外側のどのパネルでの選択か
drawer-dim = 暗さ
    .description = ドロワーを開いたとき、後ろのメインパネルをどれだけ暗くするか
drawer-edge = 端
    .description = ドロワーが収まり、引き出される端
drawer-edge-bottom = 下
drawer-edge-top = 上
drawer-handle = つまみ
    .description = パネルの端につまみを表示します。非表示にすると選択されるまでドロワーは見えず、その後は選択が続く間つまみが残るので、閉じたドロワーを再び引き出せます
drawer-open-on = 開くきっかけ
    .description = つまみにポインターを乗せると常にドロワーが開きます。選択を加えると、メインパネルで選んだときにも開きます
drawer-pin-open = 開いたまま固定
drawer-reveal = 開く量
    .description = 開いたドロワーがパネルをどれだけ覆うか
drawer-scope-elsewhere = ほかの場所
drawer-scope-main = メインパネル
drawer-title = ドロワー
drawer-trigger-hover = ホバー
drawer-trigger-selection = 選択

## duplicates-

duplicates-auto-select = 自動選択
duplicates-check-to-trash = ゴミ箱に移すコピーにチェックを入れます
duplicates-copy-count = コピー { $count }件
duplicates-different-albums = 別のアルバム
duplicates-filter-placeholder = タイトル、アーティスト、フォルダーで絞り込み
duplicates-groups-summary = { $groups }グループ、余分なコピー { $extras }件
duplicates-library-loading = ライブラリはまだ読み込み中です。少ししてからもう一度お試しください。
duplicates-no-duplicates = 重複は見つかりませんでした。
duplicates-no-filter-matches = フィルターに一致するグループはありません。
duplicates-policy-newest = 最新を残す
duplicates-policy-oldest = 最古を残す
duplicates-policy-quality = 最高音質を残す
duplicates-scan-hint = ライブラリをスキャンして、複数回現れるトラックを探します。
duplicates-select-none = 選択を解除
duplicates-selected-count = { $count }件を選択中
duplicates-trash-button =
    { $count ->
        [0] ゴミ箱へ
       *[other] ゴミ箱へ ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result = { $count }件のファイルをゴミ箱に移しました
duplicates-trash-result-failed = { $count }件をゴミ箱に移し、{ $failed }件が失敗しました
duplicates-trashing = ゴミ箱へ移動中 { $done }/{ $total }...
duplicates-window-title = zyv - 重複
duplicates-scanning = スキャン中...

## eq-

eq-analyzer-bars = バー
eq-analyzer-off = アナライザーなし
eq-analyzer-wave = 波形
eq-band-badge = バンドバッジ
eq-band-label = バンド { $number }
eq-click-nothing = 何もしない
    .description = ウィジェットをクリックしても何も起きません
eq-click-open = 開く
eq-click-section = クリック
eq-click-toggle = 切り替え
eq-autoeq = AutoEq
eq-convolver-spatial = 空間
eq-convolver-profile-label = プロファイル
eq-convolver-no-file = IR 未読み込み (内蔵クロスフィード)
eq-convolver-load = IR を読み込む...
eq-convolver-clear = クリア
eq-convolver-mode-label = モード
eq-convolver-mode-virtual-stereo = バーチャルステレオ
eq-convolver-mode-surround-71 = サラウンド 7.1
eq-convolver-wet-label = ウェット量
eq-convolver-width-label = 幅
eq-convolver-crossfeed-label = クロスフィード
eq-convolver-gain-label = ゲイン
eq-convolver-speakers-title = スピーカーのレベル
eq-convolver-reset = リセット
eq-convolver-fl = 前 L
    .description = 左前方のスピーカー
eq-convolver-fr = 前 R
eq-convolver-fc = センター
eq-convolver-sl = 横 L
eq-convolver-sr = 横 R
eq-convolver-bl = 後 L
eq-convolver-br = 後 R
eq-convolver-layout-hesuvi = HeSuVi 14ch HRIR
eq-convolver-layout-true-stereo = トゥルーステレオ (4ch)
eq-convolver-layout-stereo = ステレオ (2ch)
eq-convolver-layout-mono = モノラル (1ch)
eq-convolver-layout-generic = マルチチャンネル IR
eq-convolver-error-load = インパルス応答を読み込めませんでした: { $reason }
eq-flatten = フラットに
eq-freq-label = 周波数
eq-gain-label = ゲイン
eq-heading = イコライザー
eq-help-text = バンドをドラッグで移動し、バンドの上でスクロールすると幅を広げたり狭めたりできます。処理はサウンドカードへ送るバッファーより先に行われるため、このウィンドウを開いている間は変更がスピーカーに届くまで約 120 ms かかります。
eq-hint-off = クリックでオフ
eq-hint-on = クリックでオン
eq-hint-open = クリックでイコライザーを開く
eq-open = イコライザーを開く
eq-preset-export = 書き出し
eq-preset-export-default = イコライザー
eq-preset-name = プリセット名
eq-preset-save = プリセットを保存
eq-presets = プリセット
eq-readout-curve = カーブ
eq-readout-icon = アイコン
eq-readout-section = 表示
eq-reset-bands = バンドをリセット
eq-shape-active = { $count }バンドを調整、ピーク { $peak } dB
eq-shape-flat = フラット (全バンド 0 dB)
eq-spatial-on = 空間オン
eq-status-off = イコライザー オフ
eq-status-on = イコライザー オン
eq-title = EQ ウィジェット
eq-widget-section = ウィジェット
eq-width-label = 幅
eq-window-title = zyv - EQ

## filter-

filter-field-artist = アーティスト
filter-field-album-artist = アルバムアーティスト
filter-field-album = アルバム
filter-field-genre = ジャンル
filter-field-source = ソース
filter-field-year = 年
filter-field-folder = フォルダー
filter-field-comment = コメント
filter-unknown = 不明
filter-clear = フィルターを解除
filter-add-column = 列を追加
filter-add-column-tooltip = 列を追加
filter-all = すべて
filter-clear-filters = フィルターをすべて解除
filter-clear-selection = 選択を解除
filter-empty = フィールドを選ぶと絞り込みを始められます
filter-over-cap = ほか { $count }件。検索で絞り込んでください
filter-remove-column = 列を削除

## folder-

folder-tree-clear-scope = フォルダーの範囲指定を解除
folder-tree-collapse-all = すべて折りたたむ
folder-tree-collapse-branch = 枝を折りたたむ
folder-tree-cover-art = ジャケット画像
folder-tree-cover-folders = フォルダー
folder-tree-cover-songs = 曲
folder-tree-empty = ライブラリにフォルダーがありません
folder-tree-expand-branch = 枝を展開
folder-tree-follow-description = 再生中のトラックが変わるたびに表示してスクロールします
folder-tree-nonmatch-folders = 一致しないフォルダー
folder-tree-nonmatch-songs = 一致しない曲
folder-tree-play-folder = フォルダーを再生
folder-tree-play-songs = { $count }曲を再生
folder-tree-resume-description = ブラウズをやめると再生中のトラックまでスクロールして戻ります
folder-tree-scope-to-folder = フィルターをこのフォルダーに限定
folder-tree-smooth-description = トラックへ飛ばずになめらかに移動します
folder-tree-stripes-description = 1行おきに色を付け、深いツリーでも目で追いやすくします
folder-tree-title = ツリー
folder-tree-preset-covers = ジャケット
folder-tree-preset-search = 検索
folder-tree-preset-now-playing = 再生中

## genre-

genre-face-mosaic = モザイク
genre-face-tinted = 色付き
genre-face-gradient = グラデーション
genre-face-color = 単色
genre-grid-clear-picked = 選択したジャンルを解除
genre-grid-desaturate = 再生中はモノクロに
genre-grid-dim-while-playing = 再生中は暗く
    .description = 再生中以外のジャンルを暗くします
genre-grid-follow-description = トラックが変わるたびに再生中のジャンルまでスクロールします
genre-grid-merge-many = { $count }個のジャンルを「{ $target }」に統合
genre-grid-merge-one = 「{ $source }」を「{ $target }」に統合
genre-grid-pick-filters = 選択でライブラリを絞り込む
genre-grid-play-genres = { $count }個のジャンルを再生
genre-grid-resume-description = ブラウズをやめると再生中のジャンルへ戻ります
genre-grid-show-names = 名前を表示
genre-grid-smooth-description = ジャンルへ飛ばずになめらかに移動します
genre-grid-tally = アルバム{ $albums }枚、{ $tracks }曲
genre-grid-tile-face = タイルの見た目
genre-grid-unmerge = { $count }個の値の統合を解除
genre-grid-preset-spotlight = スポットライト
genre-grid-preset-compact = コンパクト
genre-grid-preset-browse = ブラウズ
genre-grid-preset-shelf = 棚
genre-grid-preset-cards = カード

## goto-

goto-placeholder = 1:23、83、1:02:03 など
goto-nothing-playing = 何も再生していません
goto-target = { $time } へ移動
goto-unreadable = 時間として読めません
goto-hint-before = 移動するには
goto-hint-key = Enter
goto-hint-after = を押します

## grid-

grid-menu-scroll = スクロール
grid-menu-sort = 並べ替え
grid-sort-artist = アーティスト
grid-sort-album = アルバム
grid-sort-year = 年
grid-sort-added = 最近追加した項目
grid-sort-plays = よく再生する項目
grid-letter-rail = 頭文字レール
    .description = ウォールの端に並ぶ頭文字。クリックするとその文字で始まる最初のアルバムへ移動します
grid-vertical-scroll = 縦スクロール
grid-horizontal-scroll = 横スクロール
grid-jump-to-playing = 再生中へ移動
grid-library-empty = ライブラリは空です
grid-play-albums = { $count }枚のアルバムを再生
grid-vertical-layout = 縦レイアウト
    .description = ウォールを上下にスクロールし、行が幅いっぱいに並びます。オフにすると左右にスクロールします
grid-follow-description = トラックが変わるたびに再生中のアルバムまでスクロールします
grid-resume-description = ブラウズをやめると再生中のアルバムへ戻ります
grid-smooth-description = アルバムへ飛ばずになめらかに移動します
grid-section-dimming = 減光
grid-section-tiles = タイル
grid-dim-while-playing = 再生中は暗く
    .description = 再生中のアルバム以外のジャケットを暗くします
grid-dim-amount = 暗さ
    .description = ほかのジャケットをどれだけ暗くするか
grid-desaturate = 再生中はモノクロに
    .description = 再生中のアルバム以外のジャケットをモノクロにします
grid-always = 常に
    .description = 何も再生していないときも、ほかのジャケットを暗くしたままにします
grid-show-titles = タイトルを表示
    .description = 各ジャケットの下にアルバム名とアーティスト名を表示します
grid-title-alignment = タイトルの配置
grid-tile-size = タイルのサイズ
grid-gap = 間隔
grid-art-rounding-description = 各ジャケットの角を丸めます。100% で円になります
grid-preset-spotlight = スポットライト
grid-preset-compact = コンパクト
grid-preset-browse = ブラウズ
grid-preset-shelf = 棚
grid-preset-new-arrivals = 新着

## group-

group-panel-add-slot = スロットを追加
group-panel-move-down = 下へ移動
group-panel-move-up = 上へ移動
group-panel-remove-slot = スロットを削除
group-panel-split-side-by-side = 左右に分割
group-panel-split-stacked = 上下に分割
group-panel-swap-panels = パネルを入れ替え
group-panel-title = グループ

## head-

head-piece-artist = アーティスト
    .description = アーティストの名前
head-piece-album = アルバム
head-piece-year = 年
head-piece-genre = ジャンル
head-piece-quality = 音質
head-piece-tracks = トラック
head-piece-time = 時間
head-piece-spacer = スペーサー
head-piece-divider = 区切り線
head-piece-art = ジャケット
    .description = アルバムのジャケットのタイル
head-unknown = 不明

## headers-

headers-off = オフ
headers-compact = コンパクト
headers-expanded = 展開

## health-

health-caption-art = { $total }中 { $albums }、{ $tracks }
health-caption-duplicates = { $groups }、計 { $tracks }
health-caption-formats = { $total }中 { $unwritable }
health-caption-gaps = { $total }中 { $albums }
health-caption-missing = { $total }中 { $missing }が欠落
health-caption-sort = アルバムアーティスト { $album_artists }、アルバム { $albums }、タイトル { $titles }
health-caption-split = タグあり { $tagged }、計測済み { $measured }、欠落 { $missing }
health-caption-split-refused = タグあり { $tagged }、計測済み { $measured }、欠落 { $missing }、ビートなし { $refused }
health-checks-menu = 集計するタグ
health-click-opens = クリックでライブラリの健全性を開く
health-click-section = クリック
health-complete = 欠落なし
health-count-groups = { $count }グループ
health-desc-acoustic = 音響フィンガープリントがないトラック。似た音の曲を探せません。
health-desc-art = ジャケットがないアルバム。ファイルへの埋め込みも、横に置かれた画像もありません。
health-desc-duplicates = アーティストとタイトルが同じで、長さもほぼ同じトラックのグループ。
health-desc-gaps = トラック番号が飛んでいるか、番号のないトラックがあるアルバム。
health-desc-genre = ファイルにジャンルがないトラック。
health-desc-rating = まだ評価していないトラック。
health-desc-replaygain = ラウドネスを計測していないトラック。ほかより大きく、または小さく再生されます。
health-desc-sort-names = 読み(アルファベット順の位置を決める表記)が付いている名前の数。
health-desc-tempo = テンポがないトラック。BPM による並べ替えやマッチングに使われます。
health-desc-writable = zyv が読めてもタグを書き戻せない形式のトラック。まれな断片化 MP4 構成も書き込みを拒否しますが、ここでは数えていません。
health-desc-year = リリース年がないトラック。
health-drill = これらを表示
health-fix-analyze = 未解析を解析
health-fix-duplicates = 重複を開く
health-fix-genres = ジャンルを付ける
health-fix-measure = 未計測を計測
health-fix-fill = 欠落を補完
health-measuring-art = ジャケットを確認中: { $done } / { $total }
health-measuring-duplicates = 重複を照合中
health-measuring-formats = ファイル形式を読み込み中
health-measuring-gaps = トラック番号を確認中
health-open = ライブラリの健全性を開く
health-open-on-click = クリックでライブラリの健全性を開く
    .description = ウィジェットをクリックすると、充足率の内訳を示すライブラリの健全性ウィンドウを開きます
health-overview-complete = { $total }中 { $complete }がタグ完備
health-overview-missing = 欠落 { $missing }
health-readout-section = 表示
health-running = 実行中
health-section-audio = オーディオ
health-section-files = ファイルと構成
health-section-overview = 概要
health-section-tags = タグ付け
health-show-percent = 割合を表示
    .description = アイコンの横に充足率を表示します。オフにするとアイコンだけになり、数はポインターを乗せると表示されます
health-tile-acoustic = 音響ベクトル
health-tile-album = アルバム
health-tile-art = ジャケット
health-tile-artist = アーティスト
health-tile-duplicates = 重複
health-tile-gaps = アルバムの欠番
health-tile-genre = ジャンル
health-tile-rating = 評価
health-tile-replaygain = ReplayGain
health-tile-sort-names = 読み
health-tile-tempo = テンポ
health-tile-writable = 未対応
health-tile-year = 年
health-tile-title = タイトル
health-tooltip-missing = 欠落しているタグ
health-waiting = 待機中
health-widget-title = 健全性ウィジェット
health-window-title = zyv - ライブラリの健全性

## hint-

hint-press = 押す:
hint-key-enter = Enter

## history-

history-column-last-played = 最終再生
history-live-plays-file = この曲の手持ちのコピーを再生します
history-live-plays-station = 放送局を再生します。ライブラリにこの曲のコピーはありません
history-descending = 降順
    .description = 逆順に並べ替えます
history-empty-never = すべてのトラックを再生済みです
history-empty-recent = 再生履歴はまだありません
history-headings = 最近の一覧をアルバムごとのまとまりに区切ります。「展開」ではジャケットと統計が加わります
history-sort-browse = ブラウズ順
history-sort-date-added = 追加日
history-sort-menu = 並べ替え
    .description = 未再生のトラックの並び順
history-title = 履歴
history-view-most = よく再生
history-view-never = 未再生
history-view-recent = 最近再生
history-view-recent-short = 最近
history-play-from = 再生元
history-unknown-row = ライブラリにありません。ダブルクリックでプラグインから再生します
history-finding = { $source } で { $title } を検索中...
history-not-found = { $source } に { $title } は見つかりません
history-find-failed = { $source } を検索できませんでした: { $reason }
history-no-plugins = この曲を検索できるプラグインが動いていません
history-pick-plugin = この行のメニューの「再生元」からプラグインを選んでください
history-view-row = 表示
    .description = パネルに表示する再生記録の切り口
history-preset-timeline = タイムライン
history-preset-charts = チャート
history-preset-discover = 発見

## info-

info-item-track-no = トラック番号
info-item-title = タイトル
info-item-duration = 長さ
info-item-next = 次
info-item-queued = キュー
info-item-output = 出力
info-item-favourite = お気に入り
info-item-rating = 評価

## keymap-

keymap-close-window = ウィンドウを閉じる
keymap-decrease-font-size = 文字を小さく
keymap-focus-search = 検索にフォーカス
keymap-go-to-time = 時間を指定して移動
keymap-step-backward = 少し戻る
keymap-step-forward = 少し進む
keymap-group-browsing = ブラウズ
keymap-group-editing = 編集
keymap-group-library = ライブラリ
keymap-group-playback = 再生
keymap-group-view = 表示
keymap-group-windows = ウィンドウ
keymap-increase-font-size = 文字を大きく
keymap-key-backspace = Backspace
keymap-key-delete = Delete
keymap-key-down = 下
keymap-key-end = End
keymap-key-esc = Esc
keymap-key-home = Home
keymap-key-insert = Insert
keymap-key-left = 左
keymap-key-page-down = Page Down
keymap-key-page-up = Page Up
keymap-key-right = 右
keymap-key-space = スペース
keymap-key-tab = Tab
keymap-key-up = 上
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Shift
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = 新しいウィンドウ
keymap-next-track = 次のトラック
keymap-open-about = このアプリについて
keymap-report-issue = 問題を報告
keymap-open-discussions = ディスカッションを開く
keymap-open-chat = チャットを開く
keymap-open-console = コンソール
keymap-open-equalizer = イコライザーを開く
keymap-open-preset-picker = プリセット選択を開く
keymap-open-quick-play = クイック再生
keymap-open-settings = 設定を開く
keymap-open-panel-settings = パネルの設定
    .description = フォーカス中のパネルの設定ウィンドウを開きます
keymap-open-health = ライブラリの健全性を開く
keymap-open-power-search = 詳細検索
keymap-open-stats = 統計を開く
keymap-open-tasks = タスク
keymap-open-welcome = ようこそ画面を開く
keymap-play-random = ランダムなトラックを再生
keymap-play-similar = 似たトラックを再生
keymap-previous-track = 前のトラック
keymap-quit = zyv を終了
keymap-reset-font-size = 文字サイズをリセット
keymap-seek-backward = 巻き戻し
keymap-seek-forward = 早送り
keymap-stamp-line = 歌詞の行にタイムを打つ
    .description = 編集中の歌詞の行に再生位置を書き込みます
keymap-ab-repeat = A-B リピートを設定
keymap-ab-clear = A-B リピートを解除
keymap-bookmark = ブックマークを追加
keymap-bookmark-named = 名前付きブックマークを追加
keymap-prev-bookmark = 前のブックマーク
keymap-next-bookmark = 次のブックマーク
keymap-cue = キュー点
keymap-cue-prev = 前のキュー点
keymap-cue-next = 次のキュー点
keymap-cue-clear = キュー点を解除
keymap-stop-playback = 停止
keymap-toggle-playback = 再生 / 一時停止
keymap-toggle-post-shader = オーバーレイシェーダーの切り替え
keymap-toggle-zoom = パネルグループを拡大
keymap-type-ahead-next = 次のインクリメンタル検索一致
keymap-type-ahead-prev = 前のインクリメンタル検索一致
keymap-next-tab = 次のタブ
keymap-prev-tab = 前のタブ
keymap-toggle-mute = ミュートの切り替え
keymap-toggle-shuffle = シャッフルの切り替え
keymap-cycle-shuffle-mode = シャッフルモードを順に切り替え
keymap-cycle-loop = リピートモードを順に切り替え
keymap-toggle-stop-after = 現在の曲で停止の切り替え
keymap-toggle-continuation = 続けて再生の切り替え
keymap-sleep-off = スリープタイマーをオフ
keymap-clear-queue = キューをクリア
keymap-toggle-favourite = お気に入りの切り替え
keymap-rename-track = トラック名を変更
keymap-volume-up = 音量を上げる
keymap-volume-down = 音量を下げる
keymap-toggle-crossfade = クロスフェードの切り替え
keymap-toggle-crossfade-albums = アルバム内フェードの切り替え
keymap-cycle-replaygain-mode = ReplayGain モードを順に切り替え
keymap-toggle-exclusive-output = 排他出力の切り替え
keymap-toggle-eq = イコライザーの切り替え
keymap-flatten-eq = イコライザーをフラットに
keymap-toggle-scrobbling = Scrobble の切り替え
keymap-toggle-discord = Discord リッチプレゼンスの切り替え
keymap-toggle-broadcast = 配信の切り替え
keymap-toggle-capture = ストリーム録音の切り替え
keymap-close-panel = パネルを閉じる
keymap-new-empty-window = 新しい空のウィンドウ
keymap-open-signals = シグナル
keymap-import-workspace = ワークスペースを読み込む
keymap-save-layout = レイアウトを保存
keymap-save-workspace = ワークスペースを保存
keymap-toggle-quit-to-tray = トレイに常駐の切り替え
keymap-toggle-design-mode = デザインモードの切り替え
keymap-toggle-theme = ライトとダークのテーマを切り替え
keymap-toggle-resize-lock = パネルのサイズ固定の切り替え
keymap-toggle-menubar = メニューバーの切り替え
keymap-toggle-decorations = OS のウィンドウ枠の切り替え
keymap-toggle-art-theming = 曲に合わせたテーマの切り替え
keymap-toggle-seams = パネルの継ぎ目の切り替え
keymap-toggle-readings = 読みの切り替え
keymap-toggle-watch-folders = フォルダー監視の切り替え
keymap-toggle-backdrop-shader = 背景シェーダーの切り替え
keymap-toggle-backdrop-all-windows = すべてのウィンドウの背景の切り替え
keymap-toggle-milkdrop-hard-cuts = MilkDrop のハードカットの切り替え
keymap-random-milkdrop-preset = MilkDrop のランダムなプリセット
keymap-toggle-milkdrop-backdrop = MilkDrop 背景の切り替え
keymap-toggle-milkdrop-lock = MilkDrop のプリセット固定の切り替え
keymap-toggle-mini = ミニプレーヤーの切り替え
keymap-rescan-library = ライブラリを再スキャン
keymap-abort-scan = スキャンを停止
keymap-measure-replaygain = ReplayGain を計測
keymap-analyze-tempo = テンポを解析
keymap-build-acoustic = トラックの音の特徴を記述
keymap-fill-sort-names = 読みを補完
keymap-romanize-library = ライブラリをローマ字化
keymap-find-duplicates = ライブラリで重複検出を開く
keymap-tag-genres = ジャンルを付ける

## lastfm-

lastfm-import-matching = ライブラリと照合中
lastfm-import-read = お気に入りのトラックを { $count }曲読み込みました
lastfm-import-stopped = お気に入りのトラック { $count }曲で停止しました
lastfm-import-matched = 、{ $count }曲が一致
lastfm-import-added = 、{ $count }曲をお気に入りに追加
lastfm-import-unknown = 、{ $count }曲はライブラリにありません
lastfm-import-plays-read = 再生のあるトラックを { $count }曲読み込みました
lastfm-import-plays-stopped = { $count }曲で停止しました
lastfm-import-plays-matched = 、{ $count }曲が一致
lastfm-import-plays-updated = 、再生を { $count }回追加
lastfm-import-history = Scrobble の履歴を読み込み中
lastfm-import-plays-counts = 再生回数を読み込み中
lastfm-import-plays-writing = 再生履歴を書き込み中
lastfm-import-plays-dated = 、{ $count }件は Last.fm の日時付き
lastfm-import-plays-unknown = 、{ $count }件はライブラリにない曲
lastfm-import-plays-stopped-history = Scrobble { $count }件で停止しました

## letter-

letter-rail-compact = コンパクトなレール
letter-rail-side = レールの位置

## library-

library-play = 再生
    .description = 選択したトラックを再生します
library-play-album = アルバムを再生
    .description = アルバム全体を再生します
library-play-group = グループを再生
library-play-tracks = { $count }曲を再生
library-play-similar = 似た曲を再生
library-filter-by-album = アルバムで絞り込み
library-filter-by-artist = アーティストで絞り込み
library-jump-to-playing = 再生中へ移動
library-menu-display = 表示
library-collapse-all = すべて折りたたむ
library-expand-all = すべて展開
library-disc = ディスク { $number }
library-empty-title = 音楽フォルダーを開く
library-empty-note = ライブラリへスキャンされます (flac、mp3、ogg、opus、m4a、aac、wav、aiff)
library-headers = ヘッダー
library-group-by = グループ化
library-header-row = ヘッダー行
    .description = 1行ヘッダーに表示する項目(左から右)。スペーサーか区切り線で左右に分かれます
library-header-lines = ヘッダーの行数
library-follow-description = トラックが変わるたびに再生中のトラックまでスクロールします
library-resume-description = ブラウズをやめると再生中のトラックへ戻ります
library-smooth-description = トラックへ飛ばずになめらかに移動します
library-columns = 列
    .description = 表示するトラックの列
library-column-headers = 列ヘッダー
    .description = 表の上に列ヘッダーを表示します
library-column-rename = 名前を変更...
library-column-rename-reset = 名前をリセット
library-column-rename-name = ヘッダー
library-column-rename-note = 組み込みのヘッダーの代わりに表示されます。空にすると元に戻り、半角スペース1つでヘッダーが空欄になります
library-sort-on-click = クリックで並べ替え
    .description = 列ヘッダーをクリックすると、その列で表を並べ替えます
library-group-search-results = 検索結果をグループ化
    .description = 検索結果をアルバムごとにまとめたままにします
library-compact-plays = 再生回数を短縮表示
    .description = 再生回数を 1.2k のような短い形で表示します
library-line-height = 行の高さ
library-text-size = 文字サイズ
library-flush-background = 背景を端まで
library-gap-above = 上の余白
library-gap-below = 下の余白
library-section-rows = 行
    .description = 表の行の見た目
library-row-height = 行の高さ
    .description = 各行の高さ
library-row-spacing = 行間
    .description = 行と行の間隔
library-stripes = 交互の強調表示
    .description = 1行おきに色を付け、長いリストでも目で追いやすくします
library-row-borders = 行の境界線
    .description = 表の各行の下に引く細い線
library-art-description = 各グループのアルバムのジャケット
library-art-rounding = ジャケットの角丸
library-art-position = ジャケットの位置
library-art-margin = ジャケットの余白
library-circular-portraits = 円形のポートレート
    .description = アーティストの写真を円形で描きます
library-genre-face = ジャンルの見た目
library-preset-compact = コンパクト
library-preset-showcase = ショーケース
library-preset-dj = DJ
library-preset-tagging = タグ付け
library-preset-audiophile = オーディオファイル

## listens-

listens-clear-body = { $total }件の再生記録のうち { $imported }件は読み込んだものです。それだけを消去しますか、それとも履歴全体を消去しますか?
listens-clear-body-plain = 履歴から { $listens }を削除します。再生回数はゼロから数え直しになります。
listens-clear-button = 履歴を消去
listens-clear-everything = すべて消去
listens-clear-imported = 読み込んだ分を消去
listens-clear-title = 再生履歴を消去しますか?
listens-count = 再生記録 { $count }件

## lyrics-

lyrics-always-centered = 常に中央
lyrics-auto-search = 自動検索
lyrics-bold = 太字
lyrics-build-word-by-word = 歌った単語を追う
lyrics-edge-bottom = 下
lyrics-edge-top = 上
lyrics-edit-hint-after-stamp = でタイムを打つ
lyrics-edit-hint-or = または
lyrics-edit-loading = 歌詞を読み込み中...
lyrics-edit-lyrics = 歌詞を編集
lyrics-edit-offset = オフセット
lyrics-edit-offset-unit = 秒
lyrics-edit-saving = 保存中...
lyrics-edit-section = 歌詞
lyrics-edit-stamp = タイムを打つ
lyrics-edit-stamp-time = { $time } を打つ
lyrics-edit-window-title = zyv - 歌詞を編集
lyrics-fade-lines-in = 行をフェードイン
lyrics-falloff-edge = 減衰の端
lyrics-find-online = オンラインで歌詞を探す...
lyrics-follow-playback = 再生に追従
lyrics-font = フォント
    .description = 歌詞の書体
lyrics-gap-threshold = 間奏のしきい値
lyrics-head-build = ビルド
lyrics-head-fill = 塗り
lyrics-hide-upcoming = この先の行を隠す
lyrics-lead-in-rest = 冒頭の休み
lyrics-line-falloff = 行の減衰
lyrics-line-spacing = 行間
lyrics-look-again = もう一度探す
lyrics-mark-dots = ドット
lyrics-mark-note = 音符
lyrics-marked-notice = 歌詞なしとして記録済み
lyrics-matcher-blocked-no-match = 適用する候補がありません
lyrics-matcher-blocked-pick = 適用する候補を選んでください
lyrics-matcher-blocked-saving = 歌詞を保存中...
lyrics-matcher-match-count = 候補 { $count }件
lyrics-matcher-no-query = このトラックには照合に使うアーティストとタイトルがありません
lyrics-matcher-pick-preview = プレビューする候補を選んでください
lyrics-matcher-search-failed = 検索に失敗しました: { $error }
lyrics-matcher-synced-tag = { $provider }  同期
lyrics-matcher-window-title = zyv - 歌詞を探す
lyrics-no-lyrics-notice = 歌詞なし
lyrics-no-lyrics-track = このトラックには歌詞なし
lyrics-read-head-style = 読み取り位置の表示
lyrics-rest-in-gaps = 間奏で休みを表示
lyrics-rest-marker = 休みのマーク
lyrics-search-button = オンライン検索ボタン
lyrics-search-online = オンラインで検索
lyrics-show-song-name = 曲名を表示
lyrics-text-size = 文字サイズ
lyrics-title = 歌詞
lyrics-title-unsynced = 非同期時にタイトル
lyrics-unsung-dim = 未歌唱部分を暗く
lyrics-wipe-lyrics = 歌詞を消去
lyrics-wrap-lines = 長い行を折り返す
lyrics-preset-karaoke = カラオケ
lyrics-preset-teleprompter = プロンプター
lyrics-preset-quiet = 控えめ

## matcher-

matcher-section-matches = 候補

## menu-

menu-about = このアプリについて
menu-analyze-tempo = テンポを解析...
menu-application = アプリケーション
menu-apply-layout = レイアウトを適用
menu-apply-workspace = ワークスペースを適用
menu-build-acoustic = 音響ベクトルを作成...
menu-chat = チャット
menu-close = 閉じる
menu-console = コンソール
menu-design-mode = デザインモード
menu-discussions = ディスカッション
menu-empty-window = 空のウィンドウ
menu-equalizer = イコライザー
menu-exit = 終了
menu-fill-sort-names = 読みを補完...
menu-romanize-library = ライブラリをローマ字化...
menu-find-duplicates = 重複を探す...
menu-go-to-time = 時間を指定して移動...
menu-tag-genres = ジャンルを付ける...
menu-health = ライブラリの健全性
menu-power-search = 詳細検索
menu-quick-play = クイック再生
menu-hide-menubar = メニューバーを隠す
menu-import-workspace = ワークスペースを読み込む...
menu-library = ライブラリ
menu-measure-replaygain = ReplayGain を計測...
menu-new-ellipsis = 新規...
menu-new-window = 新しいウィンドウ
menu-new-window-from-layout = レイアウトから新しいウィンドウ
menu-new-window-from-panel = パネルから新しいウィンドウ
menu-no-layouts = レイアウトなし
menu-no-presets = プリセットなし
menu-no-workspaces = ワークスペースなし
menu-os-decorations = OS のウィンドウ枠
menu-overlay-shader = オーバーレイシェーダー
menu-panel-built-in = 組み込み
menu-panel-new = 新規...
menu-panel-no-layouts = レイアウトなし
menu-panel-no-presets = プリセットなし
menu-panel-no-workspaces = ワークスペースなし
menu-panel-title = メニュー
menu-panels = パネル
menu-panels-presets = プリセット
menu-pause = 一時停止
menu-playback = 再生
menu-remain-in-tray = トレイに常駐
menu-report-issue = 問題を報告
menu-rescan-library = ライブラリを再スキャン
menu-save-layout = レイアウトを保存
menu-save-workspace = ワークスペースを保存
menu-section-add = 追加
menu-section-analyze = 解析
menu-section-app = アプリ
menu-section-interface = インターフェース
menu-section-layouts = レイアウト
menu-section-listening = リスニング
menu-section-maintain = メンテナンス
menu-section-session = セッション
menu-section-track = トラック
menu-section-sleep = スリープ
menu-section-tuning = 音の調整
menu-settings = 設定
menu-signals = シグナル
menu-song-theming = 曲に合わせたテーマ
menu-stats = 統計
menu-tasks = タスク
menu-update-available = アップデートがあります
menu-welcome = ようこそ
menu-window = ウィンドウ
menu-workspace = ワークスペース
menu-workspace-builtin-tag = 組み込み

## menubar-

menubar-button-tasks = タスクボタン
    .description = メニューバーにバックグラウンドタスクのボタンを表示します
menubar-button-sleep = スリープタイマーボタン
menubar-button-rescan = 再スキャンボタン

## metadata-

metadata-copy-field = { $field }をコピー
metadata-cover-background = ジャケットを背景に
metadata-cover-opacity = ジャケットの不透明度
metadata-display = 表示
metadata-display-sheet = シート
metadata-display-table = 表
metadata-edit-save = タグを保存
metadata-field-album-artist-sort = アルバムアーティストの読み
metadata-field-album-sort = アルバムの読み
metadata-field-artist-sort = アーティストの読み
metadata-field-bit-depth = ビット深度
metadata-field-bitrate = ビットレート
metadata-field-bookmarks = ブックマーク
metadata-field-bpm-measured = { $bpm } (計測値)
metadata-field-codec = コーデック
metadata-field-comment = コメント
metadata-field-copies = コピー
metadata-field-cover = ジャケット
metadata-field-source = ソース
    .description = トラックの再生元: ローカルライブラリ、放送局、サーバー、プラグイン
metadata-source-local = ローカル
metadata-source-radio = ラジオ
metadata-source-subsonic = Subsonic
metadata-source-unknown = 不明
metadata-field-station = 放送局
    .description = ストリームが告げる放送局名
metadata-field-homepage = ホームページ
    .description = 放送局が告げるウェブサイト
metadata-field-disc = ディスク
metadata-field-file = ファイル
metadata-field-first-played = 初回再生
metadata-field-folder = フォルダー
metadata-field-gain-album = アルバムゲイン
metadata-field-gain-track = トラックゲイン
metadata-field-last-played = 最終再生
metadata-field-lastfm-listeners = Last.fm のリスナー
metadata-field-lastfm-loved = Last.fm でお気に入り
metadata-field-lastfm-plays = Last.fm の再生回数
metadata-field-lastfm-tags = Last.fm のタグ
metadata-field-lastfm-user-plays = あなたの Last.fm 再生回数
metadata-field-lyrics = 歌詞
metadata-field-mb-country = リリース国
metadata-field-mb-date = リリース日
metadata-field-mb-first-release = 初回リリース
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = レーベル
metadata-field-missing = 欠落
metadata-field-rank = 順位
metadata-field-recent-plays = 最近の再生
metadata-field-sample-rate = サンプルレート
metadata-field-similar = 似たトラック
metadata-field-size = サイズ
metadata-field-title-sort = タイトルの読み
metadata-field-track = トラック
metadata-fields = フィールド
metadata-find-online = オンラインでタグを探す...
metadata-no-library = ライブラリはまだ読み込まれていません
metadata-romanize = 読みをローマ字化
metadata-romanize-needs-dictionary = 日本語の名前をローマ字化するには辞書が必要です。設定の「ライブラリ」ページでダウンロードしてください
metadata-romanize-sort-names = 読みをローマ字化
metadata-row-borders-description = 表の各行の下に引く細い線
metadata-cover-embedded = 埋め込み、{ $px }
metadata-cover-folder = { $file }、{ $px }
metadata-hide-empty = 空のフィールドを隠す
metadata-loved-no = いいえ
metadata-loved-yes = はい
metadata-lyrics-plain = テキスト
metadata-lyrics-synced = 同期
metadata-missing-none = 欠落なし
metadata-rank-value = { $rank }位
metadata-tags-scope-album = アルバムから
metadata-tags-scope-artist = アーティストから
metadata-track-of = { $track } / { $total }
metadata-value-none = —
metadata-source = ソース
metadata-stripes-description = 表の1行おきに色を付けます
metadata-preset-tagging = タグ付け
metadata-preset-technical = 技術情報
metadata-preset-listening = リスニング
metadata-preset-minimal = ミニマル
metadata-preset-overview = 概要

## milkdrop-

milkdrop-presets = プリセット
milkdrop-tuning = 調整
milkdrop-roots = プリセットフォルダー
milkdrop-add-root = フォルダーを追加
milkdrop-remove-root = フォルダーを削除
milkdrop-folder = フォルダー
milkdrop-filter-presets = プリセットを絞り込み
milkdrop-preset-count = { $total }個中 { $count }個のプリセット
milkdrop-locked = プリセットを固定
    .description = 次へ進まず、いま表示中のプリセットにとどまります
milkdrop-duration = 表示時間
    .description = 次のプリセットに切り替わるまで各プリセットを表示する時間
milkdrop-beat-sensitivity = ビートの感度
milkdrop-hard-cuts = ハードカット
milkdrop-fps = FPS
milkdrop-scale = 描画スケール
milkdrop-tint = 色付けの強さ
milkdrop-fade-duration = フェード時間
milkdrop-idle = 停止中
milkdrop-idle-hold = そのまま
milkdrop-idle-fade = フェード
milkdrop-run-focused = フォーカス時のみ動作
milkdrop-show-name = プリセット名を表示
milkdrop-next = 次のプリセット
milkdrop-previous = 前のプリセット
milkdrop-random = ランダムなプリセット
milkdrop-open-folder = プリセットフォルダーを開く
milkdrop-rescan = 再スキャン
    .description = プリセットフォルダーを調べ直し、追加や削除されたプリセットを反映します
milkdrop-rotation = ローテーション
    .description = 「次」「前」と時間での切り替えで巡るプリセット
milkdrop-rotation-all = すべてのプリセット
milkdrop-empty = プリセットが見つかりません。
milkdrop-packs-hint = このフォルダーにプリセットパックを入れるか、下に自分のフォルダーを追加してから再スキャンしてください
milkdrop-no-gl = MilkDrop を開始できませんでした。
milkdrop-still-starting = MilkDrop はまだ起動中です。
milkdrop-still-starting-detail = グラフィックドライバーの OpenGL コンテキストを待っています。
milkdrop-no-frames = MilkDrop は動作中ですが、フレームがまだ届いていません。
milkdrop-no-frames-detail = { $renderer }、{ $version } で描画中。詳細はコンソールにあります。
milkdrop-favorite = お気に入りのプリセット
milkdrop-favorite-short = お気に入り
milkdrop-favorited = お気に入り済み
milkdrop-favorites-only = お気に入りのみ
    .description = お気に入りに登録したプリセットだけを一覧表示します
milkdrop-rotation-favorites = お気に入り ({ $count })
milkdrop-no-favorites = お気に入りがまだないため、ライブラリ全体を巡ります
milkdrop-reveal = プリセットの場所を開く
milkdrop-reveal-short = 場所を開く
milkdrop-current = 現在のプリセット
    .description = いま表示中のプリセット
milkdrop-no-preset = まだ何も読み込まれていません
milkdrop-color = 色
milkdrop-color-preset = プリセット
milkdrop-color-theme = テーマ
milkdrop-color-palette = パレット
milkdrop-color-cover = ジャケット
milkdrop-name-always = 名前を常に表示
    .description = プリセットが切り替わるときだけでなく、名前を画面に出したままにします
milkdrop-flip-horizontal = 左右反転
milkdrop-flip-vertical = 上下反転
milkdrop-choose = プリセットを選択
milkdrop-picker-title = プリセットを選択
milkdrop-picker-backdrop = 背景
milkdrop-picker-host = { $host } 用に選択
milkdrop-view-tree = フォルダー
milkdrop-view-grid = グリッド
milkdrop-nested = サブフォルダーも
    .description = サブフォルダー内のプリセットも含めます
milkdrop-locate-current = 表示中へ移動
milkdrop-load-preset = プリセットを読み込む
milkdrop-unfavorite = お気に入りから削除
milkdrop-reveal-folder = フォルダーを開く
milkdrop-show-controls = コントロールを表示
milkdrop-preset-ambient = アンビエント
milkdrop-preset-party = パーティー
milkdrop-preset-browse = ブラウズ
milkdrop-preset-low-power = 省電力

## mini-

mini-tip-back = フルレイアウトに戻る
mini-tip-shrink = ミニプレーヤーに縮小

## model-

model-summary-dsp-timbre-1 = 信号そのものから音色とラウドネスを記述する、軽快な組み込み抽出器
model-summary-panns-cnn10 = 日常の音で学習したニューラルネットワーク。遅めですが、スタイルや楽器をよりよく聞き分けます

## oscilloscope-

oscilloscope-channels = チャンネル
oscilloscope-channels-mono = モノラル
oscilloscope-channels-overlay = 重ねる
oscilloscope-channels-split = 分割
oscilloscope-fill = 塗り
oscilloscope-gain = ゲイン
oscilloscope-gradient-mode = グラデーションモード
oscilloscope-grid = グリッド
oscilloscope-hold-on-pause = 一時停止中は保持
    .description = 一時停止中は波形を平らにせず、静止したフレームを表示し続けます
oscilloscope-line-width = 線の太さ
oscilloscope-persistence = 残光
oscilloscope-section-trace = 波形
oscilloscope-trigger = トリガー
oscilloscope-trigger-falling = 立ち下がり
oscilloscope-trigger-level = トリガーレベル
oscilloscope-trigger-off = オフ
oscilloscope-trigger-rising = 立ち上がり
oscilloscope-window = 表示幅
oscilloscope-preset-phosphor = 蛍光
oscilloscope-preset-sweep = 掃引
oscilloscope-preset-zoom = ズーム
oscilloscope-preset-stereo = ステレオ

## output-

output-detail-badge = バッジ
output-detail-compact = コンパクト
output-detail-expanded = 詳細
output-detail-label = 詳しさ
output-device-name = デバイス名
output-file-rate = ファイルのレート
output-mode-exclusive = 排他
output-mode-shared = 共有
output-no-output = 出力なし
output-nothing-playing = 再生していません
output-pick-another-device = 別のデバイスを選ぶか、排他モードをオフにしてください
output-headline-numbers = { $rate } Hz、{ $channels } ch、{ $format }
output-headline = { $mode }、{ output-headline-numbers }
output-headline-device = { $mode } ({ $device })、{ output-headline-numbers }
output-fell-back-to-shared = 排他から共有に切り替わりました: { $why }
output-replaygain-levelling = ReplayGain がこのファイルを { $db } dB 補正しています
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = 再生中のファイルは { $rate } Hz で、デバイスに合わせてリサンプリングしています
output-rate-resampled-short = { $rate } Hz のファイルをリサンプリング
output-rate-native = 再生中のファイルは { $rate } Hz で、リサンプリングしていません
output-rate-native-short = { $rate } Hz のファイル、リサンプリングなし
output-start-track-hint = トラックを再生すると、デバイスが受け付けた形式が表示されます
output-title = 出力

## overlay-

overlay-dim = 暗さ
    .description = オーバーレイを表示したとき、下のメインパネルをどれだけ暗くするか
overlay-title = オーバーレイ
overlay-toggle = オーバーレイの切り替え
    .description = オーバーレイパネルを表示または非表示にします

## pace-

pace-under-a-minute = 1分未満
pace-minutes = 約{ $count }分
pace-hours = 約{ $count }時間
pace-half-hours = 約{ $value }時間
pace-days = 約{ $count }日
pace-workers = ワーカー { $count }個

## panel-

panel-settings = パネルの設定
panel-menu-label = パネル
panel-save-as-preset = プリセットとして保存
panel-rename = 名前を変更
    .description = このパネルに独自の名前を付けます
panel-rename-name = 名前
panel-rename-note = パネルのタブに表示されます。空にすると組み込みの名前に戻ります
panel-rename-hint-after = で名前を変更
panel-was-closed = このパネルは閉じられました
panel-reset = リセット
    .description = これらの設定を既定値に戻します
panel-inverse = 反転
panel-apply-song-theme = 曲のテーマを適用
panel-page-appearance = 外観
panel-page-behavior = 動作
panel-page-shader = シェーダー
panel-section-placement = 配置
panel-section-size = サイズ
panel-section-opacity = 不透明度
panel-section-frame = 枠
panel-section-colors = 色
panel-section-font = フォント
panel-section-slider = スライダー
panel-section-shader = シェーダー
panel-section-signals = シグナル
panel-section-slots = スロット
panel-awaiting-approval = 承認待ち
panel-size-off = オフ
panel-locked = 固定
panel-drag-anchor = ドラッグアンカー
panel-slot-controls = スロットの操作
panel-min-width = 最小幅
panel-max-width = 最大幅
panel-min-height = 最小の高さ
panel-max-height = 最大の高さ
panel-own-opacity = 個別の不透明度
    .description = アプリ全体の設定ではなく、このパネル独自の表面の不透明度を使います
panel-surface-opacity = 表面の不透明度
    .description = このパネルの表面の不透明さ
panel-margin = 外側の余白
    .description = このパネルが枠の外側に取る余白(辺ごと)
panel-padding = 内側の余白
panel-rounding = 角丸
panel-border = 枠線
panel-font = フォント
    .description = パネルの書体。既定ではアプリのフォントに従います
panel-font-size = 文字サイズ
    .description = アプリの文字サイズに対する、このパネルの文字の大きさ
panel-slider-rounding = スライダーの角丸
    .description = このパネルのスライダーの端の丸さ
panel-slider-knob = スライダーのつまみ
    .description = このパネルのスライダーに丸いつまみを表示します
panel-surface-shader = 表面シェーダー
    .description = このパネルの表面にシェーダーを描きます
panel-run-when-idle = 停止中も動かす
    .description = 何も再生していないときもシェーダーを動かし続けます
panel-shader-is-scene = このシェーダーはシーンなので、上に重ねて描くのではなくパネル全体を埋めます
    .description = パネルのシェーダーがシーンのときに表示されます
panel-dock-back = ドックに戻す
panel-pop-out = 切り離す
panel-close = 閉じる
panel-duplicate = 複製
panel-reveal-in-browser = ファイルブラウザーで表示
panel-play-next = 次に再生
panel-add-to-queue = キューに追加
panel-add-to-playlist = プレイリストに追加
panel-remove-bookmarks = { $count }件のブックマークを削除
panel-favourite-add = お気に入りに追加
panel-favourite-remove = お気に入りから削除
    .description = 選択したトラックのお気に入りを解除します
panel-copy = コピー
panel-copy-title = タイトルをコピー
panel-copy-artist = アーティストをコピー
panel-copy-album = アルバムをコピー
panel-copy-filename = ファイル名をコピー
panel-copy-path = パスをコピー
panel-copy-link = リンクをコピー
panel-open-in-browser = ブラウザーで開く
panel-link-missing = ウェブページがありません
panel-link-failed = リンクを取得できませんでした
panel-catalog-custom-controls = カスタムコントロール
panel-title-custom-controls = カスタムコントロール
panel-controls-unconfigured = まだ設定されていません
panel-page-layout = レイアウト
panel-page-view = 表示
panel-page-content = 内容
panel-page-source = ソース
panel-page-bindings = 割り当て
panel-page-emitters = エミッター
panel-page-forces = 力
panel-page-scene = シーン
panel-title-library = ライブラリ
panel-title-album-grid = アルバムグリッド
panel-catalog-album-carousel = アルバムカルーセル
panel-catalog-artist-grid = アーティストグリッド
panel-catalog-biography = 経歴
panel-catalog-cover-art = ジャケット画像
panel-catalog-drawer = ドロワー
panel-catalog-eq-widget = EQ ウィジェット
panel-catalog-filter = フィルター
panel-catalog-folder-tree = フォルダーツリー
panel-catalog-genre-grid = ジャンルグリッド
panel-catalog-health-widget = 健全性ウィジェット
panel-catalog-group-application = アプリケーション
panel-catalog-group-arrangement = 配置
panel-catalog-group-catalogue = カタログ
panel-catalog-group-controls = コントロール
panel-catalog-group-details = 詳細
panel-catalog-group-experimental = 試験的
panel-catalog-group-plugins = プラグイン
    .description = プラグインが提供するパネル
panel-catalog-group-visualizers = ビジュアライザー
panel-catalog-group-widgets = ウィジェット
panel-catalog-history = 履歴
panel-catalog-bookmarks = ブックマーク
panel-catalog-stations = 放送局
panel-catalog-menu = メニュー
panel-catalog-metadata = メタデータ
panel-catalog-oscilloscope = オシロスコープ
panel-catalog-overlay = オーバーレイ
panel-catalog-particles = パーティクル
panel-catalog-playlists = プレイリスト
panel-catalog-queue = キュー
panel-catalog-queue-widget = キューウィジェット
panel-catalog-seek = シーク
panel-catalog-slide = スライド
panel-catalog-spectrogram = スペクトログラム
panel-catalog-spectrum = スペクトラム
panel-catalog-stats-widget = 統計ウィジェット
panel-catalog-status = ステータス
panel-catalog-track-info = トラック情報
panel-catalog-vu-meter = VU メーター
panel-catalog-waveform = 波形
panel-catalog-window-controls = ウィンドウの操作
panel-columns-description = 表示するトラックの列
panel-headings = 見出し
    .description = リストの見出しの見た目: オフ、コンパクト、展開
panel-jump-to-playing = 再生中へ移動
panel-menu-display = 表示
panel-title-artists = アーティスト
panel-title-genres = ジャンル
panel-title-oscilloscope = オシロスコープ
panel-title-particles = パーティクル
panel-title-playback = 再生
panel-title-seek = シーク
panel-title-shader = シェーダー
panel-title-spectrogram = スペクトログラム
panel-title-spectrum = スペクトラム
panel-title-theme-toggle = テーマ切り替え
    .description = ライトテーマとダークテーマを切り替えるボタン
panel-title-track-info = トラック情報
panel-title-volume = 音量
panel-title-vu = VU メーター
panel-title-waveform = 波形
panel-approve = 承認
    .description = このシェーダーのソースを信頼して実行を許可します
panel-turn-off = オフにする
panel-new-playlist = 新しいプレイリスト...
panel-edit-tags = タグを編集...
panel-edit-cover = ジャケット画像を編集...
panel-rename-files = ファイル名を変更...
panel-convert = 変換...
panel-catalog-drag-anchor = ドラッグアンカー
panel-catalog-spacer = スペーサー
panel-title-art-view = アルバムカルーセル
panel-title-artist-grid = アーティストグリッド
panel-title-genre-grid = ジャンルグリッド
panel-title-biography = 経歴
panel-title-cover-art = ジャケット画像
panel-title-drag-anchor = ドラッグアンカー
panel-title-drawer = ドロワー
panel-title-eq-widget = EQ ウィジェット
panel-title-filter = フィルター
panel-title-folder-tree = フォルダーツリー
panel-title-group = グループ
panel-title-history = 履歴
panel-title-lyrics = 歌詞
panel-title-menu = メニュー
panel-title-metadata = メタデータ
panel-title-output = 出力
panel-title-overlay = オーバーレイ
panel-title-playlists = プレイリスト
panel-title-queue = キュー
panel-title-queue-widget = キューウィジェット
panel-title-search = 検索
panel-title-slide = スライド
panel-title-spacer = スペーサー
panel-title-stats-widget = 統計ウィジェット
panel-title-vu-meter = VU メーター
panel-title-window-controls = ウィンドウの操作
panel-title-milkdrop = MilkDrop
panel-catalog-source-browser = 外部ソース
    .description = 外部ソースをブラウズするパネル
panel-title-source-browser = 外部ソース
panel-stop-keeping = { $title } の保持をやめる
panel-stop-keeping-failed = { $title } の保持をやめられませんでした

## particles-

particles-add-emitter = エミッターを追加
particles-aim = 向き
particles-aim-fixed = 固定
particles-aim-outward = 外向き
particles-burst = バースト
particles-color = 色
particles-cone = 円錐
particles-direction = 方向
particles-drag = 抵抗
    .description = 動くパーティクルが減速する速さ
particles-drift = 漂い
particles-edit-emitters = エミッターを編集
particles-emitter-label = エミッター { $index }
particles-emitter-target = エミッターの対象
particles-emitters-empty = エミッターはまだありません。追加するとパーティクルが動き出します
particles-glow = グロー
particles-gravity = 重力
particles-gravity-strength = 重力の強さ
    .description = 選んだ方向へ重力がパーティクルを引く強さ
particles-height = 高さ
particles-hold-on-pause = 一時停止中は保持
    .description = 再生を一時停止している間はシーンを止めます
particles-length = 長さ
    .description = パネルに対するエミッターの線の長さ
particles-lifetime = 寿命
particles-position-x = 位置 X
particles-position-y = 位置 Y
particles-radius = 半径
particles-rate = 発生量
particles-rotation = 回転
particles-round-particles = 丸いパーティクル
particles-scale = スケール
particles-section-emitters = エミッター
particles-section-medium = 媒質
particles-section-particles = パーティクル
particles-shape = 形
particles-shape-box = 箱
particles-shape-line = 線
particles-shape-point = 点
particles-shape-ring = 輪
particles-size = サイズ
particles-speed = 速さ
particles-trigger = トリガー
particles-trigger-continuous = 連続
particles-turbulence = 乱流
particles-turbulence-drift = 乱流の移動
particles-turbulence-scale = 乱流のスケール
particles-turbulence-strength = 乱流の強さ
particles-width = 幅
particles-preset-fountain = 噴水
particles-preset-snowfall = 降雪
particles-preset-embers = 残り火
particles-preset-starburst = スターバースト
particles-preset-swarm = 群れ

## pass-

pass-acoustic-body = 各トラックをデコードして { $model } で記述し、似たトラックを見つけて一緒にシャッフルできるようにします。{ $lands }
pass-acoustic-lands-database = 記述はライブラリのデータベースに保存され、ファイルには手を加えません。
pass-acoustic-lands-tags = 記述はライブラリのデータベースに加えて、ファイルのタグにも書き込まれます。
pass-acoustic-title = トラックの音の特徴を記述しますか?
pass-analyze = 解析
pass-estimate-at = { $estimate } ({ $workers_phrase })
pass-estimate-button = 見積もり
pass-estimating = 見積もり中...
pass-measure = 計測
pass-no-estimate = まだ見積もりはありません
pass-replaygain-body = 各ファイルをデコードして計測し、マスタリングされたラウドネスで再生できるようにします。すべてのトラックにゲインがないアルバムは、アルバム全体で計測します。{ $lands }
pass-replaygain-lands-database = ゲインはライブラリのデータベースに保存され、ファイルには手を加えません。
pass-replaygain-lands-tags = ゲインはファイルのタグに書き込まれます。
pass-replaygain-title = ReplayGain を計測しますか?
pass-tempo-body = タグにテンポがない各トラックをデコードして、ビートを計測します。テンポはライブラリのデータベースに保存され、ファイルには手を加えません。
pass-tempo-retry-body = 前回ビートを計測できなかったトラックをもう一度試します。
pass-tempo-retry-title = 拒否されたトラックを再試行しますか?
pass-tempo-title = テンポを解析しますか?
pass-timing = いくつかのトラックで所要時間を計っています...
pass-timing-failed = このライブラリの所要時間を計れませんでした: { $error }
pass-fill = 補完
pass-sortnames-body = 各アーティストを MusicBrainz で調べ、並べ替えに使うラテン文字表記を取得します。このサービスは1秒に1回しか問い合わせできないため、それが処理の速さを決めます。結果はライブラリのデータベースに保存され、ファイルには決して手を加えません。
pass-sortnames-scope-all = すでにラテン文字で並ぶ名前も調べる
pass-romanize = ローマ字化
pass-romanize-body = 日本語、中国語、韓国語の名前に、並べ替えと検索に使うラテン文字の読みを付けます。読みはライブラリのデータベースに保存され、ファイルには手を加えません。
pass-romanize-title = ライブラリをローマ字化しますか?
pass-romanize-skips-kanji = { $total }件中 { $kanji }件の値は漢字のため、日本語辞書をインストールするまでスキップします。辞書は「設定 > ライブラリ」から入手できます。
pass-sortnames-title = 読みを補完しますか?
pass-workers = ワーカー
    .description = 同時に処理するトラックの数。多いほど早く終わりますが、コンピューターの負荷が高くなります

## picker-

picker-no-matches = 一致なし
    .description = 検索ですべての項目が隠れたときに表示されます

## playback-

playback-item-previous = 前へ
playback-item-seek-back = 巻き戻し
playback-item-play = 再生
playback-item-seek-forward = 早送り
playback-item-next = 次へ
playback-item-stop = 停止
playback-item-volume = 音量
playback-item-loop = リピート
playback-item-shuffle = シャッフル
playback-item-continue = 続けて再生
playback-item-crossfade = クロスフェード
playback-item-random = ランダム
playback-item-stop-after = 後で停止
playback-item-ab-repeat = A-B リピート
playback-item-favourite = お気に入り
playback-item-rating = 評価
playback-sleep-15 = 15分後に停止
playback-sleep-30 = 30分後に停止
playback-sleep-60 = 1時間後に停止
playback-sleep-90 = 90分後に停止
playback-sleep-off = スリープタイマーなし
playback-sleep-off-remaining = スリープタイマーを解除 (残り { $minutes }分)
playback-sleep-tip = スリープタイマー
playback-sleep-tip-remaining = スリープタイマー、残り { $minutes }分
playback-buttons = ボタン
playback-continue-down-list = 続けて再生(リスト順)
playback-continue-off = 続けて再生はオフ
playback-continue-weighted = 続けて再生(未再生を優先)
playback-crossfade-inside-albums = アルバム内
playback-crossfade-off = クロスフェードはオフ
playback-crossfade-tip = クロスフェード { $length }
playback-highlight-circle = 円
playback-highlight-square = 四角
playback-hold-draw = { $tip }。長押しで選び方を選択
playback-hold-length = { $tip }。長押しで長さを選択
playback-ab-clear = A-B を解除
playback-ab-set-a = A を設定
playback-ab-set-b = B を設定
playback-ab-tip-a = A は { $a }。もう一度押すと B を設定します
playback-ab-tip-looping = { $a } から { $b } をリピート中
playback-ab-tip-off = リピートする区間の始点を設定します
playback-hold-order = { $tip }。長押しで順序を選択
playback-loop-off = リピートはオフ
playback-loop-queue = キューをリピート
playback-loop-track = このトラックをリピート
playback-menu-ab-repeat = A-B リピートボタン
playback-menu-continue = 続けて再生ボタン
playback-menu-crossfade = クロスフェードボタン
playback-menu-favourite = お気に入りボタン
playback-menu-random = ランダムボタン
playback-menu-rating = 評価の星
playback-menu-stop = 停止ボタン
playback-menu-stop-after = 後で停止ボタン
playback-menu-volume = 音量ボタン
playback-pause = 一時停止
playback-play-highlight = 再生ボタンの強調
playback-random-tip-random = ランダムなトラックを再生
playback-random-tip-similar = これに似たトラックを再生
playback-seek-back-tip = 10秒戻る
playback-seek-forward-tip = 10秒進む
playback-shuffle-off = シャッフルはオフ
playback-shuffle-on = シャッフルはオン({ $order }順)
playback-stop-after-armed = このトラックで停止(予約済み)
playback-stop-after-tip = このトラックで停止
playback-stop-tip = 停止してトラックを閉じる
playback-volume-tip-muted = ミュート解除、{ $percent }%。右クリックでスライダー
playback-volume-tip-unmuted = ミュート、{ $percent }%。右クリックでスライダー
playback-preset-minimal = ミニマル
playback-preset-practice = 練習
playback-preset-discovery = 発見

## player-

player-stream-refused = トラックをスキップしました: { $reason }

## playlist-

playlist-create-not-savable = 保存するにはプレイリストに名前を付けてください
playlist-create-placeholder = プレイリスト名
playlist-create-rename-title = プレイリスト名を変更
playlist-create-title = 新しいプレイリスト
playlist-create-window-title = zyv - { $verb }

## playlists-

playlists-art-description = 展開した見出しのジャケットのタイル
playlists-line-height-description = 見出し1行分。ブロックがすでに持つ行の中に描かれるため、行を縮めるとブロックが大きくなるのではなく余白が空きます
playlists-meta-line = 情報行
playlists-meta-line-description = その下の2行目に表示する項目(同じ方法で指定)
playlists-name-line = 名前の行
playlists-name-line-description = 見出しの1行目に表示する項目(左から右)。スペーサーか区切り線で左右に分かれます
playlists-columns = タイトルの横に表示するトラックの列
playlists-delete = プレイリストを削除
playlists-edit-query = クエリを編集...
playlists-empty = プレイリストはまだありません。トラックを追加するか「新しいプレイリスト」を使ってください
playlists-export-tooltip = プレイリストを書き出す
playlists-headings = 見出し
playlists-import-tooltip = プレイリストを読み込む
playlists-import = プレイリストを読み込む...
playlists-imported-fallback = 読み込み済み
playlists-new = 新しいプレイリスト...
playlists-new-smart = 新しいスマートプレイリスト...
playlists-refuse-drag-out = スマートプレイリストのトラックはドラッグで取り出せません
playlists-refuse-edit-query = スマートプレイリストの中身を変えるにはクエリを編集してください
playlists-refuse-smart-source = スマートプレイリストはクエリからトラックを集めます
playlists-remove = { $count }件をプレイリストから削除
playlists-rename = 名前を変更...
playlists-reverse-tooltip = 逆順
playlists-title = プレイリスト
playlists-preset-albums = アルバム
playlists-preset-classic = クラシック
playlists-preset-covers = ジャケット
playlists-preset-minimal = ミニマル

## plugin-

plugin-action-run = 実行
plugin-action-done = { $action } が完了しました
plugin-action-failed = { $action } が失敗しました
plugin-action-stopped = { $action } を停止しました
plugin-action-show-in-folder = フォルダーで表示
plugin-action-open-link = リンクを開く
plugin-action-by-client = { $action } (MCP クライアントが実行)

## position-

position-bound-streaming = ストリーミング中は使用できません

## preset-

preset-save = 保存
preset-save-name = 名前
preset-save-replaces = このワークスペースのプリセット { $name } を置き換えます
preset-save-hint-after = でプリセットを保存
preset-back-from = あとで次の場所から探せます:
preset-back-add-panel = パネルを追加
preset-back-then = →
preset-back-presets = プリセット
preset-back-tail = (このワークスペース内)。
preset-back-tail-global = (すべてのワークスペース)。
preset-group-builtin = 組み込み
preset-group-global = 共通
preset-group-workspace = このワークスペース
preset-group-other = { $workspace } から
preset-none-for-kind = このパネルのプリセットはまだありません
preset-reset = リセット
preset-save-scope = 保存先
preset-scope-workspace = このワークスペース
preset-scope-global = 共通
preset-save-replaces-global = 共通プリセット { $name } を置き換えます

## query-

query-search = 検索
query-search-box = 検索ボックス
    .description = 検索ボックスを表示します。クエリは表示中のみ適用されます
query-source = 検索の対象
    .description = 共有の検索クエリに従うか、このパネル独自のボックスで絞り込むか、別のパネルで選択したものを表示します
query-source-shared = 共有
query-source-own = 独自
query-source-selection = 選択
query-show-search-box = 検索ボックスを表示
    .description = パネル独自の検索ボックスを表示します
query-own-query = 独自のクエリ
query-shared-query = 共有のクエリ

## queue-

queue-clear = キューをクリア
queue-empty = キューは空です
queue-headings = 見出し
    .description = キューの見出しの見た目
queue-play-now = 今すぐ再生
    .description = この項目を今すぐ再生します
queue-remove = { $count }件をキューから削除
queue-title = キュー
queue-preset-albums = アルバム
queue-preset-detailed = 詳細
queue-widget-always-modal = 常にモーダルで開く
    .description = すでに開いているキューパネルへ移動せず、毎回モーダルでキューを開きます
queue-widget-clear-queue = キューをクリア
queue-widget-more = ほか +{ $count }
queue-widget-open-on-click = クリックでキューを開く
    .description = ウィジェットをクリックすると開いているキューパネルへ移動し、なければキューをウィンドウで開きます
queue-widget-section-click = クリック
queue-widget-title = キューウィジェット
queue-widget-up-next = 次に再生

## quick-

quick-play-comfortable-rows = ゆったりした行
quick-play-cover = ジャケット
quick-play-duration = 長さ
quick-play-search-placeholder = ライブラリを検索
quick-play-subtitle = サブタイトル
quick-play-syntax-absent = 値がまったくない行
    .example = -year
quick-play-syntax-exclude = 一致したもの以外すべて
    .example = -genre:rock
quick-play-syntax-field = フィールドをひとつ指定。空白を含む値は引用符で囲みます
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = タイトル、アーティスト、アルバムアーティスト、アルバム、ジャンルに一致
    .example = cobalt fox
quick-play-syntax-numeric = 数値を比較。plays:0 や added:<90d も同じように使えます
    .example = rating:>=4
quick-play-syntax-title = 検索の構文
quick-play-syntax-year = 数字なので、前方一致で年代全体を指定できます
    .example = year:199
quick-play-tag-album = アルバム
quick-play-tag-artist = アーティスト

## route-

route-header = ルート
route-signal = シグナル
route-new-signal = 新しいシグナル
route-shared-note = このシグナルのすべてのルートで共有
route-signal-gone = このルートのシグナルはなくなりました。上で別のシグナルを選ぶまで、ノブはスライダーの値を保ちます。
route-range-note = このパラメーターだけの範囲
route-quiet = 静か
    .description = 無音のときにノブが示す値(ノブ自体の設定に対する割合)
route-loud = 大きい
route-slot = スロット
route-slot-quiet-description = 無音のときにスロットが示す値
route-slot-loud-description = シグナル最大のときに示す値。「静か」より下にするとスロットは逆向きに動きます
route-slot-signal-description = このルートが追従する共有シグナル
route-slot-signal-gone = このルートのシグナルはなくなりました。別のシグナルを選ぶまでスロットはゼロを示します。
route-add = ルートを追加
    .description = このスロットをシグナルに割り当てます
route-unrouted = ルートなし
route-pick-slot = スロットを選択
route-pick-signal = シグナルを選択
route-no-signal = シグナルなし
route-no-signals-yet = 追従できるシグナルはまだありません。作成するとここに表示されます。それまでスロットはゼロを示します。
route-open-signals = シグナルを開く
route-create-signal = 新しいシグナルを作成

## search-

search-seed-caption = { $source }: { $count }
search-window-title = zyv - 詳細検索
search-chips-below = 下
search-chips-inline = インライン
search-filter-chips = フィルターチップ
search-placeholder = ライブラリを検索

## seek-

seek-item-elapsed = 経過時間
seek-item-strip = バー
seek-item-ending = 終わり
seek-item-duration = 長さ
seek-ending = 終わり
seek-ending-remaining = 残り時間
seek-ending-total = 合計
seek-playhead = 再生ヘッド
seek-playhead-full = フル
seek-playhead-line = 線
seek-playhead-max-height = 再生ヘッドの最大の高さ
seek-playhead-off = オフ
seek-playhead-width = 再生ヘッドの幅
seek-rounding = 角丸
seek-scrobble-marker = Scrobble マーカー
seek-bookmarks = ブックマーク
seek-show-timings = 時間を表示
seek-dash-length = 破線の長さ
seek-lead-in = 先読みバッファー
seek-lead-in-dashed = 破線
seek-lead-in-faint = 淡く
seek-lead-in-hidden = 非表示
seek-lead-in-sweep = 先読みの動き
seek-section-live = ライブ
seek-thickness = 太さ
seek-preset-hairline = 極細
seek-preset-stacked = 積み重ね
seek-preset-pill = ピル
