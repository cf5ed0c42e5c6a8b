; The installer's Russian texts that name the program, included before its pages. NSIS's own Russian puts the
; name in the nominative wherever it goes ("Установка $(^Name)"), which Russian declines: each text that needs
; another case is given here whole, and the language file keeps what is set before it. The texts that take the
; name as it stands ("Запустить Кутерьмик", "установит Кутерьмик") keep NSIS's.
!define MUI_TEXT_WELCOME_INFO_TITLE "Вас приветствует мастер установки Кутерьмика"
!define MUI_TEXT_DIRECTORY_SUBTITLE "Выберите папку для установки Кутерьмика."
!define MUI_TEXT_INSTALLING_SUBTITLE "Подождите, идёт копирование файлов Кутерьмика..."
!define MUI_TEXT_FINISH_INFO_TITLE "Завершение работы мастера установки Кутерьмика"
!define MUI_TEXT_FINISH_INFO_TEXT "Установка Кутерьмика выполнена.$\r$\n$\r$\nНажмите кнопку $\"Готово$\" для выхода из программы установки."
!define MUI_TEXT_FINISH_INFO_REBOOT "Для завершения установки Кутерьмика необходимо перезагрузить компьютер. Хотите сделать это сейчас?"
!define MUI_TEXT_ABORTWARNING "Вы действительно хотите отменить установку Кутерьмика?"
!define MUI_UNTEXT_CONFIRM_TITLE "Удаление Кутерьмика"
!define MUI_UNTEXT_CONFIRM_SUBTITLE "Удаление Кутерьмика из компьютера."
!define MUI_UNTEXT_UNINSTALLING_SUBTITLE "Подождите, идёт удаление файлов Кутерьмика..."
!define MUI_UNTEXT_ABORTWARNING "Вы действительно хотите отменить удаление Кутерьмика?"

; The uninstaller's first page says what stays: each player's records, log and settings, in that player's own
; data folder, which the uninstaller (run by an administrator, perhaps another account) does not touch.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Кутерьмик будет удалён из этой папки. Рекорды, журнал тренировок и настройки останутся: они хранятся у каждого пользователя в его папке %LOCALAPPDATA%\Kutermik. $_CLICK"
