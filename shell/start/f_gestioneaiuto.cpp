/*
 * Shows a small modal box with fixed contact lines and the program's version. The version text is
 * read while the window is built, and ApriAiuto builds a new window on each call.
 */
#include "shell/start/f_gestioneaiuto.h"

#include "shell/start/statoapplicazione.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorkan::shell {

TF_GestioneAiuto::TF_GestioneAiuto(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestioneAiuto"_qs);
    setWindowTitle(u"Aiuto"_qs);
    auto *campi = new QFormLayout;
    campi->addRow(new QLabel(u"<b>Vorkan</b> - Orbeca"_qs, this));
    campi->addRow(u"Sito internet: "_qs, new QLabel(u"https://www.orbeca.it"_qs, this));
    campi->addRow(u"Email:"_qs, new QLabel(u"assistenza@orbeca.it"_qs, this));
    auto *versione = new QLabel(GetVersioneProgramma(), this);
    // No member keeps this label, so the object name is the way to find it from outside the
    // constructor.
    versione->setObjectName(u"L_Versione"_qs);
    // Added without a caption, the label spans both columns of the form.
    campi->addRow(versione);
    auto *ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(ok);
}

void ApriAiuto(QWidget *parent)
{
    TF_GestioneAiuto finestra(parent);
    finestra.exec();
}

} // namespace vorkan::shell
