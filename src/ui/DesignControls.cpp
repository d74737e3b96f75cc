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
constexpr int32_t DefaultBudget = 30;
// A field day of a month at most.
constexpr double LongestBudgetMinutes = 30.0 * 24.0 * 60.0;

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
                                "at the time per injection");
    DesignBudgetUnitCB = MakeNamed<QComboBox>("DesignBudgetUnitCB");
    DesignBudgetUnitCB->insertItem(InjectionsItem, "injections");
    DesignBudgetUnitCB->insertItem(MinutesItem, "minutes");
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
    if (DesignBudgetUnitCB->currentIndex() == MinutesItem) {
        const std::optional<float> minutes = ReadReal(text);
        if (!minutes || !(*minutes > 0.0F) || *minutes > LongestBudgetMinutes) {
            return {0, QStringLiteral("\"%1\" is not a design budget: give minutes from more than 0 to %2.")
                           .arg(text)
                           .arg(LongestBudgetMinutes)};
        }
        const int32_t injections = InjectionsInTime(*minutes * 60.0, injectionTime);
        if (injections < 1) {
            return {0, QStringLiteral("%1 minutes hold no injection of %2 s: give a longer design budget.")
                           .arg(text, ShowSeconds(injectionTime))};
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
