#include "ui/DesignControls.h"

#include "design/SurveyDesign.h"
#include "generate/Compute.h"
#include "model/Sequence.h"
#include "ui/LocaleNumbers.h"
#include "ui/NamedWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>

namespace {

constexpr int InjectionsItem = 0;
constexpr int MinutesItem = 1;
constexpr int SecondsItem = 2;
constexpr int32_t DefaultBudget = 30;
// A field day of a month at most.
constexpr double LongestBudgetSeconds = 30.0 * 24.0 * 3600.0;

QString ShowSeconds(double seconds) {
    return QLocale().toString(seconds, 'g', 6);
}

} // namespace

int32_t DesignedArrayItem() {
    return DesignedArrayType;
}

TDesignControls::TDesignControls(QObject* parent) : QObject(parent) {
    DesignBudgetGb = MakeNamed<QGroupBox>("DesignBudgetGb", "Design budget");
    DesignBudgetEdn = MakeNamed<QLineEdit>("DesignBudgetEdn", QString::number(DefaultBudget));
    DesignBudgetEdn->setToolTip("The field time the design may take: a number of injections, or minutes "
                                "or seconds at the time per injection");
    DesignBudgetUnitCB = MakeNamed<QComboBox>("DesignBudgetUnitCB");
    DesignBudgetUnitCB->insertItem(InjectionsItem, "injections");
    DesignBudgetUnitCB->insertItem(MinutesItem, "minutes");
    DesignBudgetUnitCB->insertItem(SecondsItem, "seconds");
    auto* layout = new QHBoxLayout(DesignBudgetGb);
    layout->addWidget(DesignBudgetEdn);
    layout->addWidget(DesignBudgetUnitCB);
    DesignBudgetGb->hide();
}

void TDesignControls::ShowBudgetFor(bool borehole, int32_t arrayType) {
    DesignBudgetGb->setVisible(!borehole && arrayType == DesignedArrayItem());
}

TDesignBudget TDesignControls::Budget(double injectionTime) const {
    const QString text = DesignBudgetEdn->text().trimmed();
    if (const int unit = DesignBudgetUnitCB->currentIndex(); unit != InjectionsItem) {
        const double scale = unit == MinutesItem ? 60.0 : 1.0;
        const QString unitName = DesignBudgetUnitCB->currentText();
        const std::optional<float> time = ReadReal(text);
        if (!time || !(*time > 0.0F) || *time * scale > LongestBudgetSeconds) {
            return {0, QStringLiteral("\"%1\" is not a design budget: give %2 from more than 0 to %3.")
                           .arg(text, unitName)
                           .arg(LongestBudgetSeconds / scale)};
        }
        const int32_t injections = InjectionsInTime(*time * scale, injectionTime);
        if (injections < 1) {
            return {0, QStringLiteral("%1 %2 hold no injection of %3 s: give a longer design budget.")
                           .arg(text, unitName, ShowSeconds(injectionTime))};
        }
        return {injections, QString()};
    }
    const std::optional<int32_t> injections = ReadInteger(text);
    if (!injections || *injections < 1 || *injections > MaxQuadripoles) {
        return {0, QStringLiteral("\"%1\" is not a design budget: give a number of injections from 1 to %2.")
                       .arg(text)
                       .arg(MaxQuadripoles)};
    }
    return {*injections, QString()};
}
