#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_gestione_azienda_persone.h"
#include "records/company/azienda.h"
#include "records/company/persone.h"
#include "records/company/stabilimento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The responsible-persons tab of the company window.
namespace vorkan::forms {

namespace {

// One group of the persons tab.
struct GruppoPersone {
    int tipo;
    const char16_t *titolo;
    const char16_t *griglia;
    const char16_t *pulsanti; // the buttons' names after SB_Add, SB_Edit and SB_Del
    QStringList colonne;
};

const QList<GruppoPersone> &GruppiPersone()
{
    static const QList<GruppoPersone> gruppi{
        {1, u"Resp. Servizio Prevenzione e Protezione (RSPP)", u"ASG_RespPrevProt", u"RespPrevProt",
         {u"Nominativo"_qs, u"Data formazione"_qs, u"Attivo"_qs}},
        {7, u"Resp. per la Sicurezza dei Lavoratori (RSL)", u"ASG_RespSicLav", u"RespSicLav",
         {u"Nominativo"_qs, u"Data nomina"_qs, u"Data formazione"_qs, u"Attivo"_qs}},
        {6, u"Decreto Ministeriale 388/2003 - Primo Soccorso Aziendale", u"ASG_ProntoSoccorso", u"ProSoc",
         {u"Nominativo"_qs, u"Data formaz."_qs, u"Data agg.to"_qs, u"Attivo"_qs}},
        {2, u"Decreto Presidente della Repubblica 37/1998 - Antincendio", u"ASG_Antincendio", u"Antincendio",
         {u"Nominativo"_qs, u"Data formaz."_qs, u"Data agg.to"_qs, u"Attivo"_qs}},
        {3, u"Rilevazione Rischi", u"ASG_RilRischi", u"RilRischi",
         {u"Nominativo"_qs, u"Data rilevazione"_qs, u"Attivo"_qs}},
        {4, u"Rilevazione Rumore", u"ASG_RilRumore", u"RilRumore",
         {u"Nominativo"_qs, u"Data rilevazione"_qs, u"Attivo"_qs}},
        {5, u"Rilevazione Vibrazioni", u"ASG_RilVibrazioni", u"RilVibrazioni",
         {u"Nominativo"_qs, u"Data rilevazione"_qs, u"Attivo"_qs}},
    };
    return gruppi;
}

QToolButton *pulsanteRapido(QWidget *parent, const QString &nome, const QString &testo,
                            const QString &suggerimento = {})
{
    QToolButton *b = core::CreaPulsanteRapido(parent, nome, testo);
    b->setToolTip(suggerimento);
    return b;
}

} // namespace

void TF_Azienda::creaPersone()
{
    QWidget *s = TS_Persone;
    auto *layout = new QGridLayout(s);
    int posizione = 0;
    for (const GruppoPersone &g : GruppiPersone()) {
        auto *box = new core::TML_GroupBox(QString::fromUtf16(g.titolo), s);
        QTableWidget *griglia = CreaGrigliaElenco(box, QString::fromUtf16(g.griglia), g.colonne);
        m_grigliePersone.at(size_t(g.tipo - 1)) = griglia;
        const QString suffisso = QString::fromUtf16(g.pulsanti);
        // The spelling of the vibration survey's edit button is the form's own.
        const QString modifica = g.tipo == 5 ? u"SB_EditRilVibrazoini"_qs : u"SB_Edit"_qs + suffisso;
        QToolButton *aggiungi = pulsanteRapido(box, u"SB_Add"_qs + suffisso, u"+"_qs);
        QToolButton *cambia = pulsanteRapido(box, modifica, u"..."_qs);
        QToolButton *elimina = pulsanteRapido(box, u"SB_Del"_qs + suffisso, u"-"_qs);
        auto *colonna = new QVBoxLayout;
        colonna->addWidget(aggiungi);
        colonna->addWidget(cambia);
        colonna->addWidget(elimina);
        colonna->addStretch();
        auto *riga = new QHBoxLayout(box);
        riga->addWidget(griglia, 1);
        riga->addLayout(colonna);
        layout->addWidget(box, posizione / 2, posizione % 2);
        ++posizione;
        const int tipo = g.tipo;
        connect(aggiungi, &QToolButton::clicked, this, [this, tipo] { aggiungiPersona(tipo); });
        connect(cambia, &QToolButton::clicked, this, [this, tipo] { modificaPersona(tipo); });
        connect(elimina, &QToolButton::clicked, this, [this, tipo] { eliminaPersona(tipo); });
    }
}

void TF_Azienda::riempiPersone()
{
    for (const GruppoPersone &g : GruppiPersone()) {
        QTableWidget *griglia = GrigliaPersone(g.tipo);
        const records::TRL_Azi_Persone &lista = Persone(g.tipo);
        griglia->setRowCount(lista.Conta());
        const int ultima = int(g.colonne.size()) - 1;
        for (int r = 0; r < lista.Conta(); ++r) {
            const records::TR_Azi_Persone *p = lista.Elemento(r);
            ScriviCella(griglia, r, 0, p->GetNOME());
            griglia->item(r, 0)->setData(Qt::UserRole, p->GetNOME());
            ScriviCella(griglia, r, 1, TestoData(p->GetDT_INIT()));
            if (ultima == 3)
                ScriviCella(griglia, r, 2, TestoData(p->GetDT_AGGTO()));
            ScriviCella(griglia, r, ultima, p->GetATTIVO() ? u"Sì"_qs : u"No"_qs);
            griglia->item(r, ultima)->setData(Qt::UserRole, p->GetATTIVO());
        }
    }
}

records::TR_Azi_Persone *TF_Azienda::personaSelezionata(int tipo)
{
    QTableWidget *griglia = GrigliaPersone(tipo);
    const int riga = griglia->currentRow();
    if (riga >= 0 && griglia->item(riga, 0)) {
        const QString nome = griglia->item(riga, 0)->data(Qt::UserRole).toString();
        const QTableWidgetItem *cella = griglia->item(riga, griglia->columnCount() - 1);
        const bool attivo = cella && cella->data(Qt::UserRole).toBool();
        const records::TRL_Azi_Persone &lista = Persone(tipo);
        for (int i = 0; i < lista.Conta(); ++i) {
            records::TR_Azi_Persone *p = lista.Elemento(i);
            if (p->GetTIP_PRS() == tipo && p->GetNOME() == nome && p->GetATTIVO() == attivo)
                return p;
        }
    }
    core::Informa(u"Non è stato trovato nessun nominativo in memoria"_qs);
    return nullptr;
}

void TF_Azienda::aggiungiPersona(int tipo)
{
    auto persona = std::make_unique<records::TR_Azi_Persone>(core::tstrInsert, tipo, m_azienda.GetDatabase());
    persona->SetCOD_AZI(m_codiceAzienda);
    if (!ApriPersonaAzienda(*persona, this))
        return;
    Persone(tipo).Aggiungi(std::move(persona));
    SegnaModificata();
    riempiPersone();
}

void TF_Azienda::modificaPersona(int tipo)
{
    records::TR_Azi_Persone *persona = personaSelezionata(tipo);
    if (persona && ApriPersonaAzienda(*persona, this)) {
        SegnaModificata();
        riempiPersone();
    }
}

void TF_Azienda::eliminaPersona(int tipo)
{
    if (!core::Chiedi(u"Sei sicuro di voler cancellare la persona correntemente selezionata?"_qs))
        return;
    records::TR_Azi_Persone *persona = personaSelezionata(tipo);
    if (!persona)
        return;
    TogliDallaLista(Persone(tipo), persona);
    SegnaModificata();
    riempiPersone();
}

} // namespace vorkan::forms
