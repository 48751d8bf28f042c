/*
 * Hosts the employee's documents frame inside the visit and puts an upload button above it. The
 * calls have an order: the constructor leaves only an empty layout, Prepara creates the frame and
 * keeps the database, and Imposta and Mostra then use the frame without testing it. Mostra
 * remembers company and employee, so that an upload can list the same folder again.
 */
#include "forms/visit/pagine/paginadocumenti.h"

#include "core/documents/ultimofile.h"
#include "forms/visit/aspettogriglievisita.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

PaginaDocumenti::PaginaDocumenti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_Documenti"_qs);
    new QVBoxLayout(this);
}

void PaginaDocumenti::Prepara(TFR_DocumentiDipendente::Recapiti recapiti, core::Database *db)
{
    m_db = db;
    FR_DocumentiDipendente = new TFR_DocumentiDipendente(std::move(recapiti), this);
    FR_DocumentiDipendente->setObjectName(u"FR_DocumentiDipendente"_qs);
    FR_DocumentiDipendente->AttivaComandiVisita();
    FR_DocumentiDipendente->ImpostaAspettoGriglia([](QTableWidget &g) { PreparaGrigliaVisita(&g); });
    auto *v = qobject_cast<QBoxLayout *>(layout());
    v->addWidget(FR_DocumentiDipendente, 1);
    PSB_UploadFile = new QPushButton(u"Upload"_qs, this);
    PSB_UploadFile->setObjectName(u"PSB_UploadFile"_qs);
    PSB_UploadFile->setToolTip(u"Upload file in terminal server"_qs);
    PSB_UploadFile->setAutoDefault(false);
    // Index 0 puts the button above the frame, which is already in the layout with the stretch
    // that takes the spare height.
    v->insertWidget(0, PSB_UploadFile, 0, Qt::AlignLeft);
    connect(PSB_UploadFile, &QPushButton::clicked, this, &PaginaDocumenti::upload);
}

void PaginaDocumenti::Imposta() { FR_DocumentiDipendente->AggiornaInvioSMS(); }

void PaginaDocumenti::Mostra(int azienda, int dipendente)
{
    m_azienda = azienda;
    m_dipendente = dipendente;
    FR_DocumentiDipendente->Imposta(azienda, dipendente, m_db);
    FR_DocumentiDipendente->Carica();
}

// The folder is listed again whatever the upload returns; an employee of 0 means that none has
// been shown yet.
void PaginaDocumenti::upload()
{
    (void)core::CaricaUltimoFile(m_db);
    // A folder not yet listed is listed when the page is next chosen.
    if (m_dipendente > 0)
        Mostra(m_azienda, m_dipendente);
}

} // namespace vorkan::forms
