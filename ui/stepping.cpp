#include "stepping.h"

#include <QAction>
#include <QLineEdit>

namespace {

std::optional<tessarin::Single> neighbour(std::optional<tessarin::Single> single, bool up) {
    if (!single)
        return std::nullopt;
    return up ? single->nextup() : single->nextdown();
}

} // namespace

Stepping::Stepping(BitFields* fields)
    : QObject(fields), fields(fields), next(new QAction(QStringLiteral("下一个浮点数"), this)),
      previous(new QAction(QStringLiteral("上一个浮点数"), this)) {
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    for (QAction* action : {next, previous})
        action->setShortcutContext(Qt::WidgetShortcut);
    connect(next, &QAction::triggered, this, [this] { step(true); });
    connect(previous, &QAction::triggered, this, [this] { step(false); });
    for (QLineEdit* field : fields->fields())
        field->addActions({next, previous}); // so that their keys work in the field
    connect(fields, &BitFields::patternchanged, this, &Stepping::follow);
    follow(fields->pattern());
}

// Kept current with every change, so that a menu or a key always sees the fields as they are.
void Stepping::follow(std::optional<tessarin::Single> pattern) {
    next->setEnabled(neighbour(pattern, true).has_value());
    previous->setEnabled(neighbour(pattern, false).has_value());
}

void Stepping::step(bool up) {
    auto single = neighbour(fields->pattern(), up);
    if (!single)
        return;
    fields->write(*single);
    emit stepped();
}
