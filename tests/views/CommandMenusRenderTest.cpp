/*
 * Builds the menu bar, toolbar and tray menu in real Qt widgets and compares titles, order,
 * disabled lines and status texts with the expected ones. Small helpers turn lists of actions into
 * lists of titles, so that a whole menu can be compared at once. The pictures saved along the way
 * are for looking at; no test compares their content. Pointer movements are played by sending
 * events and emitting signals, without a real pointer.
 */
#include "ViewTestSupport.h"
#include "views/CommandActions.h"
#include "views/CommandMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void saveForReview(const QImage& i_image, const QString& i_name)
{
    const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/view-renders");
    // mkpath also makes missing parent directories and succeeds when the directory is already
    // there, so the renders can share it.
    QDir().mkpath(dir);
    EXPECT_TRUE(i_image.save(dir + "/" + i_name + ".png"));
}

std::vector<std::string> titlesOf(const QList<QAction*>& i_actions)
{
    // A separator has an empty text, so it appears in the result as "" and its place is checked
    // too.
    std::vector<std::string> titles;
    for (const QAction* action : i_actions)
        titles.push_back(action->text().toStdString());
    return titles;
}

std::vector<std::string> submenuTitlesOf(const QMenu& i_popup)
{
    std::vector<std::string> titles;
    for (const QAction* action : i_popup.actions()) {
        if (action->menu() != nullptr)
            titles.push_back(action->text().toStdString());
    }
    return titles;
}

QMenu* popupOf(QMenuBar& i_menuBar, int i_index)
{
    // Counts from 0 in the bar's order: 0 is the file menu, 2 the view menu.
    return i_menuBar.actions().at(i_index)->menu();
}

// The menu bar and the toolbar of io_window from the builders; gives the toolbar.
QToolBar& buildCommandBars(QMainWindow& io_window)
{
    buildMenuBar(*io_window.menuBar());
    // The window owns the toolbar, so the returned reference holds as long as the window lives.
    QToolBar* toolBar = io_window.addToolBar(QStringLiteral("Standard"));
    buildToolBar(*toolBar);
    return *toolBar;
}

// A main window whose menu bar and toolbar come from the builders, rendered for review.
TEST(CommandMenusRenderTest, AMainWindowShowsTheMenuBarAndTheToolBar)
{
    // Declared before the window, so the window and its bars are gone when the guard is destroyed.
    ViewStateGuard state;
    QMainWindow window;
    buildCommandBars(window);
    window.resize(1400, 90);
    window.show();

    EXPECT_EQ(titlesOf(window.menuBar()->actions()),
              (std::vector<std::string>{" &Datei ", " &Bearbeiten ", " &Ansicht ", " &Gehe zu ", " &Extras ",
                                        " &Zandrel ", " &Hilfe "}));
    QMenu* view = popupOf(*window.menuBar(), 2);
    const std::vector<std::string> submenus = submenuTitlesOf(*view);
    EXPECT_EQ(submenus, (std::vector<std::string>{"Ha&upt-Farbthema / Haupt-Stil", "N&eben-Farbthema / Neben-Stil",
                                                  "Navigationsbe&reich", "S&ymbolleisten"}));
    QMenu* goTo = popupOf(*window.menuBar(), 3);
    // An ASSERT, because the search below dereferences the submenu it finds.
    ASSERT_EQ(submenuTitlesOf(*goTo), (std::vector<std::string>{"Ver&lauf-Datum  (Kalenderansicht)"}));
    // The history's submenu explains the history in four inactive lines before its commands.
    const QList<QAction*> goToItems = goTo->actions();
    // Searches the named list, since an iterator into a temporary copy of the actions would
    // dangle.
    const auto historyItem =
        std::ranges::find_if(goToItems, [](const QAction* i_action) { return i_action->menu() != nullptr; });
    const QList<QAction*> history = (*historyItem)->menu()->actions();
    ASSERT_GE(history.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(history.at(i)->isEnabled()) << i;
    EXPECT_EQ(history.at(3)->text().toStdString(),
              "Verlauf-Ende ist nicht das späteste Datum, sondern DAS ZULETZT EINGESPEISTE");
    EXPECT_TRUE(history.at(4)->isSeparator());
    // The second place of the hidden events, after the greyed events.
    const std::vector<std::string> viewItems = titlesOf(view->actions());
    // The text behind the tab is what Qt shows in the shortcut column; it is part of the title and
    // binds no key.
    const auto greyed = std::ranges::find(viewItems, "Auch ausgegraute Events anzeigen\t(Y), Strg+Umsch+Y");
    ASSERT_NE(greyed, viewItems.end());
    EXPECT_EQ(*(greyed + 1), "Auch verborgene Events anzeigen\t(V), Strg+Umsch+V");

    saveForReview(window.grab().toImage(), QStringLiteral("main-window-commands"));
    // titlesOf keeps the order and gives one title per action, so the position of a title in
    // viewItems is also the position of its action in the menu.
    QMenu* themes = view->actions().at(static_cast<qsizetype>(std::distance(viewItems.begin(),
                                                                           std::ranges::find(viewItems, submenus[0]))))
                        ->menu();
    saveForReview(themes->grab().toImage(), QStringLiteral("menu-ansicht-farbthema"));
    saveForReview(popupOf(*window.menuBar(), 1)->grab().toImage(), QStringLiteral("menu-bearbeiten"));
}

// A command's status text stands in the window's status line while the pointer rests on its menu
// item or toolbar button, and is its button's tip; the window's own line comes back afterwards.
TEST(CommandMenusRenderTest, StatusTextsShowWhileThePointerRestsOnTheirCommand)
{
    ViewStateGuard state;
    QMainWindow window;
    QToolBar& toolBar = buildCommandBars(window);
    QStatusBar& statusBar = *window.statusBar();
    const QString absRel = QStringLiteral(
        "Umschalten zwischen Absolut- und Relativform des benutzerdefinierten Intervalls  (Listenansicht)");
    const QString import = QStringLiteral("Events aus externer Kalenderdatei in die aktuell geöffnete Kalenderdatei "
                                          "hinein Importieren (d.h. hinzufügen)");
    EXPECT_EQ(commandAction(33154)->statusTip(), QStringLiteral("Zandrel-Diagnosedaten in Datei ausgeben"));
    EXPECT_EQ(commandAction(33039)->statusTip(), import);
    EXPECT_TRUE(commandAction(57607)->statusTip().isEmpty()) << "a command without a status text";

    // widgetForAction gives null when the action is not on the toolbar, hence the ASSERT before
    // the button is used.
    QWidget* button = toolBar.widgetForAction(commandAction(32917));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), absRel);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // sendEvent delivers at once and does not take over the event, so a local event will do and
    // the message can be read right after.
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(statusBar.currentMessage(), absRel);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_TRUE(statusBar.currentMessage().isEmpty());

    QMenu* file = popupOf(*window.menuBar(), 0);
    // The signals are emitted by hand, so the menu need not be opened: hovered brings the text,
    // aboutToHide takes it away.
    Q_EMIT file->hovered(commandAction(33039));
    EXPECT_EQ(statusBar.currentMessage(), import);
    Q_EMIT file->aboutToHide();
    EXPECT_TRUE(statusBar.currentMessage().isEmpty());
}

TEST(CommandMenusRenderTest, TheTrayMenuHasItsLinesInOrder)
{
    ViewStateGuard state;
    QMainWindow window;
    buildMenuBar(*window.menuBar());
    QMenu tray;
    buildTrayMenu(tray);
    // The three empty titles are the separators, so the lines are checked together with their
    // grouping.
    EXPECT_EQ(titlesOf(tray.actions()),
              (std::vector<std::string>{"&Zandrel anzeigen\n (Default linke Maustaste)", "", "Neues Event eingeben",
                                        "&Optionen", "", "Hilfe anzeigen", "Über Zandrel", "",
                                        "Dieses Menü schließen", "Programm &beenden  (KEINE Erinnerungen mehr)"}));
    saveForReview(tray.grab().toImage(), QStringLiteral("menu-tray"));
}

}  // namespace
