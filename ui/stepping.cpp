#include "stepping.h"

#include <QAction>
#include <QLineEdit>

namespace {

std::optional<tessarin::Single> neighbour(const BitFields& fields, bool up) {
    auto single = readsingle(fields);
    if (!single)
        return std::nullopt;
    return up ? single->nextup() : single->nextdown();
}

} // namespace

Stepping::Stepping(const BitFields& fields)
    : QObject(fields[0]), fields(fields), next(new QAction(QStringLiteral("下一个浮点数"), this)),
      previous(new QAction(QStringLiteral("上一个浮点数"), this)) {
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    for (QAction* action : {next, previous})
        action->setShortcutContext(Qt::WidgetShortcut);
    connect(next, &QAction::triggered, this, [this] { step(true); });
    connect(previous, &QAction::triggered, this, [this] { step(false); });
    for (QLineEdit* field : fields) {
        field->addActions({next, previous}); // so that their keys work in the field
        connect(field, &QLineEdit::textChanged, this, &Stepping::follow);
    }
    follow();
}

// Kept current with every edit, so that a menu or a key always sees the fields as they are.
void Stepping::follow() {
    next->setEnabled(neighbour(fields, true).has_value());
    previous->setEnabled(neighbour(fields, false).has_value());
}

void Stepping::step(bool up) {
    auto single = neighbour(fields, up);
    if (!single)
        return;
    writesingle(fields, *single);
    emit stepped();
}
