#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/fr_aziendadocumenti.h"
#include "forms/registry/fr_emailinviate.h"
#include "records/company/azienda.h"

#include <QTabWidget>
#include <QVBoxLayout>

// The documents and e-mail tabs of the company window.
namespace vorkan::forms {

namespace {

constexpr int kTipoDestinatarioAzienda = 1;

} // namespace

void TF_Azienda::creaEmail()
{
    FR_Email = new TFR_EmailInviate(TS_Email);
    auto *v = new QVBoxLayout(TS_Email);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FR_Email);
}

void TF_Azienda::schedaCambiata(int indice)
{
    QWidget *scheda = PC_Azienda->widget(indice);
    if (scheda == TS_Documenti) {
        m_archivio->Imposta(m_codiceAzienda, m_azienda.GetDatabase());
        m_archivio->Carica();
    } else if (scheda == TS_Email) {
        FR_Email->Imposta(kTipoDestinatarioAzienda, m_codiceAzienda, 0, m_azienda.GetDatabase());
        FR_Email->Carica();
    }
}

} // namespace vorkan::forms
