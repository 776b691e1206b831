/*
 * Holds two copyable texts of the last described single and keeps the label's menu items, tooltip
 * and accessible description in step with them. The copy actions read the members when triggered,
 * so show() changes what they copy without reconnecting.
 */
#include "outputdetails.h"

#include "messagebox.h"
#include "singlesummary.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

OutputDetails::OutputDetails(QLabel* label)
    : QObject(label), label(label), copyhex(new QAction(QStringLiteral("复制十六进制"), label)),
      copyexact(new QAction(QStringLiteral("复制精确值"), label)) {
    connect(copyhex, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(hex); });
    connect(copyexact, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(exact); });
    copyhex->setEnabled(false);
    copyexact->setEnabled(false);
    // Right after 复制, ahead of 全选.
    QList<QAction*> existing = label->actions();
    // Actions are inserted before the second existing one; with fewer than two, the null position
    // appends them.
    label->insertActions(existing.size() > 1 ? existing.at(1) : nullptr, {copyhex, copyexact});
}

void OutputDetails::show(const std::optional<tessarin::SingleDetails>& details) {
    // Missing details empty both strings, which disables both items below.
    hex = details ? qtext(details->hex) : QString();
    exact = details ? qtext(details->exact) : QString();
    copyhex->setEnabled(!hex.isEmpty());
    copyexact->setEnabled(!exact.isEmpty());
    QString summary = singlesummary(details);
    label->setToolTip(summary);
    label->setAccessibleDescription(summary);
}
