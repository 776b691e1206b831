#include "outputlabel.h"

#include "copyasmenu.h"
#include "outputaccessible.h"
#include "qtext.h"
#include "singlesummary.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

namespace {

void setclipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

// The summary as rich text, only so that its lines get room between them (a
// plain tooltip sets them edge to edge) and the toolkit keeps it within the
// screen; its indents and line breaks stay as they are.
QString tooltiptext(const QString& summary) {
    return QStringLiteral("<p style=\"white-space:pre-wrap; line-height:135%\">") +
           summary.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

OutputLabel::OutputLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setContentsMargins(2, 4, 2, 0); // clear of the frame's top edge
    // Selectable and copyable with the mouse, but never a tab stop.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);

    // A plain label offers no menu of its own.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addmenuitem(QStringLiteral("复制"), [this] { copy(); });
    copyhex = addmenuitem(QStringLiteral("复制十六进制"), [this] { setclipboard(hex); });
    copyexact = addmenuitem(QStringLiteral("复制精确值"), [this] { setclipboard(exact); });
    copyas = new CopyAsMenu(this);
    addAction(copyas->menuAction());
    addmenuitem(QStringLiteral("全选"), [this] { selectall(); });
    copyhex->setEnabled(false); // until a conversion has described a single
    copyexact->setEnabled(false);

    // The output never takes focus, so its menu has a key of its own, Alt+O
    // anywhere in the window. The tab order stays as it is.
    new QShortcut(menukey(), this, this, &OutputLabel::showmenu, Qt::WindowShortcut);
}

QKeySequence OutputLabel::menukey() {
    return QKeySequence(Qt::ALT | Qt::Key_O);
}

void OutputLabel::showmenu() {
    const QPoint at = contentsRect().topLeft();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    QCoreApplication::sendEvent(this, &event);
}

void OutputLabel::showdetails(const std::optional<tessarin::SingleDetails>& details) {
    hex = details ? qtext(details->hex) : QString();
    exact = details ? qtext(details->exact) : QString();
    described = details ? std::optional(details->single) : std::nullopt;
    summary = singlesummary(details);
    followfields();
}

void OutputLabel::followpattern(std::optional<tessarin::Single> held) {
    fields = held;
    followfields();
}

// What the details tell stands while the fields hold what they tell of: the
// single described, or no whole pattern where they said why none is.
void OutputLabel::followfields() {
    bool held = described && described == fields;
    copyhex->setEnabled(held && !hex.isEmpty());
    copyexact->setEnabled(held && !exact.isEmpty());
    copyas->setsingle(held ? described : std::nullopt);
    bool current = described == fields && !summary.isEmpty();
    setToolTip(current ? tooltiptext(summary) : QString());
    setAccessibleDescription(current ? summary : QString());
}

QAccessibleInterface* OutputLabel::accessiblefactory(const QString& classname, QObject* object) {
    if (classname == QLatin1String("OutputLabel"))
        return outputaccessible(static_cast<OutputLabel*>(object));
    return nullptr;
}

QAction* OutputLabel::addmenuitem(const QString& caption, std::function<void()> triggered) {
    auto* action = new QAction(caption, this);
    connect(action, &QAction::triggered, this, std::move(triggered));
    addAction(action);
    return action;
}

// The selection, or the whole output when nothing is selected.
void OutputLabel::copy() {
    setclipboard(hasSelectedText() ? selectedText() : text());
}

void OutputLabel::selectall() {
    setSelection(0, static_cast<int>(text().size()));
}
