#include "ui/Main.h"

#include "ui/Picture.h"

#include <QRadioButton>

void TMainFrm::PictureBtnClick() {
    TPictureFrm picture(*Document, BoreholeRb->isChecked(), this);
    picture.exec();
}
