#include "stepswindow.h"

#include "accessibility.h"
#include "fonts.h"
#include "qtext.h"
#include "roundingpicture.h"
#include "working/encodeworking.h"
#include "workingcopies.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using tessarin::Direction;
using tessarin::Precision;

const QString kChoicesApply = QStringLiteral(
    "二进制的步骤按这里选的舍入方式和精度重新计算；主窗口的转换总是就近舍入（偶数）、单精度");
const QString kChoicesDoNotApply = QStringLiteral(
    "十进制由位模式直接读出数值，没有舍入，位模式是单精度的：舍入方式和精度只用于二进制的步骤");

// The heading of the step the working turns on: the one holding its first
// decision (二进制's rounding); nothing when no step decides.
QString decidingstep(const tessarin::Document& document) {
    const tessarin::Block* heading = nullptr;
    for (const tessarin::Block& block : document.blocks()) {
        if (block.kind == tessarin::Block::Kind::heading)
            heading = &block;
        else if (block.kind == tessarin::Block::Kind::decision)
            return heading ? qtext(tessarin::plainline(heading->line)) : QString();
    }
    return {};
}

} // namespace

StepsWindow::StepsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("StepsWindow"));
    setWindowTitle(QStringLiteral("转换步骤"));
    describewindow(this);
    setFont(captionfont());
    createcontrols();
    placecontrols();
    resize(660, 640);
    rework();
}

void StepsWindow::createcontrols() {
    direction = new QComboBox(this);
    direction->setObjectName(QStringLiteral("Rounding"));
    direction->setAccessibleName(QStringLiteral("舍入方式"));
    for (Direction d : tessarin::alldirections) {
        if (d == Direction::nearestaway) // the books' own two, after IEEE 754's four
            direction->insertSeparator(direction->count());
        direction->addItem(qtext(tessarin::directionname(d)), int(d));
    }
    directionlabel = new QLabel(QStringLiteral("舍入方式："), this);
    directionlabel->setBuddy(direction);

    precisionlabel = new QLabel(QStringLiteral("精度："), this);
    single = new QRadioButton(qtext(tessarin::precisionname(Precision::single)), this);
    single->setObjectName(QStringLiteral("Single"));
    twice = new QRadioButton(qtext(tessarin::precisionname(Precision::double_)), this);
    twice->setObjectName(QStringLiteral("Double"));
    single->setChecked(true);
    // The two are one stop for Tab, from either side, at the one checked, so
    // that an arrow key chooses the other (the toolkit moves the stop to
    // whichever has had the focus).
    twice->setFocusPolicy(Qt::FocusPolicy(twice->focusPolicy() & ~Qt::TabFocus));
    precision = new QButtonGroup(this);
    precision->addButton(single);
    precision->addButton(twice);

    picture = new RoundingPicture(this);

    view = new QTextEdit(this);
    view->setObjectName(QStringLiteral("StepsText"));
    view->setAccessibleName(QStringLiteral("转换步骤"));
    // Read-only text with a caret to read by, as a screen reader's users
    // expect (a text browser would be read as one long label).
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setTabChangesFocus(true); // nothing to type: Tab goes on to the buttons
    view->setPlaceholderText(QStringLiteral("没有可显示的转换步骤"));
    view->setFont(workingfont());
    // Always there, so the text is laid out once at its width: a bar that
    // came with the text would narrow it after it scrolled.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto button = [this](const char* name, const QString& caption, const QKeySequence& key,
                         const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        if (!key.isEmpty()) {
            b->setShortcut(key);
            b->setToolTip(tip + QStringLiteral("（") + key.toString(QKeySequence::NativeText) +
                          QStringLiteral("）"));
        }
        return b;
    };
    copy = button("CopySteps", QStringLiteral("全部复制"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                  QStringLiteral("复制全部步骤，纯文本和带格式的文本"));
    saving = button("SaveSteps", QStringLiteral("另存为…"), QKeySequence::Save,
                    QStringLiteral("保存为 PDF 或 Markdown 文件"));
    printing = button("PrintSteps", QStringLiteral("打印…"), QKeySequence::Print,
                      QStringLiteral("打印全部步骤"));
    closing = button("CloseSteps", QStringLiteral("关闭"), {}, {});

    connect(direction, &QComboBox::currentIndexChanged, this, &StepsWindow::rework);
    connect(precision, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            rework();
    });
    connect(copy, &QPushButton::clicked, this, &StepsWindow::copyall);
    connect(saving, &QPushButton::clicked, this, &StepsWindow::saveas);
    connect(printing, &QPushButton::clicked, this, &StepsWindow::print);
    connect(closing, &QPushButton::clicked, this, &QWidget::close);
}

void StepsWindow::placecontrols() {
    auto* choices = new QHBoxLayout;
    choices->addWidget(directionlabel);
    choices->addWidget(direction);
    choices->addSpacing(24);
    choices->addWidget(precisionlabel);
    choices->addWidget(single);
    choices->addWidget(twice);
    choices->addStretch();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {copy, saving, printing})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closing);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(picture);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);

    QWidget* chain[] = {direction, single, twice, view, copy, saving, printing, closing};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void StepsWindow::setsource(WorkingSource made) {
    source = std::move(made);
    stale = true;
    if (isVisible())
        rework();
}

void StepsWindow::open() {
    show(); // laid out first, so the view knows its width when it scrolls
    if (stale)
        rework();
    raise();
    activateWindow();
    view->setFocus();
}

void StepsWindow::rework() {
    stale = false;
    std::optional<RoundingScene> scene;
    const bool encoding = std::holds_alternative<tessarin::TypedNumber>(source);
    working = {};
    try {
        if (encoding) {
            auto chosen = static_cast<Direction>(direction->currentData().toInt());
            Precision width = twice->isChecked() ? Precision::double_ : Precision::single;
            tessarin::EncodeWorking w =
                tessarin::encodeworking(std::get<tessarin::TypedNumber>(source), width, chosen);
            working = tessarin::phrase(w);
            scene = roundingscene(w);
        } else if (const auto* decoded = std::get_if<tessarin::DecodeWorking>(&source)) {
            working = tessarin::phrase(*decoded);
        }
    } catch (...) {
        // A fault in the core leaves nothing to show, as the main window
        // answers one with a Message; it never ends the program.
        working = {};
        scene.reset();
    }
    const bool any = !working.blocks().empty();

    const bool decoding = any && !encoding;
    for (QWidget* choice : std::initializer_list<QWidget*>{directionlabel, direction,
                                                           precisionlabel, single, twice}) {
        choice->setEnabled(encoding);
        choice->setToolTip(decoding ? kChoicesDoNotApply : encoding ? kChoicesApply : QString());
    }
    for (QWidget* choice : std::initializer_list<QWidget*>{direction, single, twice})
        choice->setAccessibleDescription(choice->toolTip());
    for (QPushButton* b : {copy, saving, printing})
        b->setEnabled(any);

    picture->setscene(std::move(scene));
    view->setHtml(any ? qtext(tessarin::html(working)) : QString());
    bringdecisionintoview();
}

void StepsWindow::bringdecisionintoview() {
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    const QString heading = decidingstep(working);
    if (heading.isEmpty())
        return;
    QTextDocument* text = view->document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        if (block.text() == heading) {
            text->documentLayout()->documentSize(); // laid out to the end, so the bar reaches it
            bar->setValue(int(text->documentLayout()->blockBoundingRect(block).top()));
            return;
        }
    }
}

bool StepsWindow::save(const QString& path, QString* reason) const {
    return saveworking(working, path, view->font(), reason);
}

void StepsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StepsWindow::copyall() {
    copyworking(working);
}

void StepsWindow::saveas() {
    const QString pdf = QStringLiteral("PDF 文件 (*.pdf)");
    const QString md = QStringLiteral("Markdown 文件 (*.md)");
    QFileDialog dialog(this, QStringLiteral("另存为"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       pdf + QStringLiteral(";;") + md);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf")); // a name without one takes the kind chosen
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == md ? QStringLiteral("md") : QStringLiteral("pdf"));
    });
    dialog.selectFile(QStringLiteral("转换步骤.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QString reason;
    if (!save(path, &reason))
        QMessageBox::warning(this, QStringLiteral("另存为"),
                             QStringLiteral("无法写入 %1：%2").arg(path, reason));
}

void StepsWindow::print() {
    printworking(working, view->font(), this);
}
