#include "frmGesDetail.h"

frmGesDetail::frmGesDetail(QWidget *parent) : QDialog(parent) {}

void frmGesDetail::fctEditGesuch(const QString &, const QString &, const QString &) {}
