#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_gestione_azienda_nr_dip.h"
#include "forms/registry/f_gestione_azienda_persone.h"
#include "records/company/azienda.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/stabilimento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The responsible-persons and head-count tabs of the company window.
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

QToolButton *pulsante(QWidget *parent, const QString &nome, const QString &testo, const QString &suggerimento = {})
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
        QToolButton *aggiungi = pulsante(box, u"SB_Add"_qs + suffisso, u"+"_qs);
        QToolButton *cambia = pulsante(box, modifica, u"..."_qs);
        QToolButton *elimina = pulsante(box, u"SB_Del"_qs + suffisso, u"-"_qs);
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

void TF_Azienda::creaNumeroDipendenti()
{
    QWidget *s = TS_NrDip;
    ASG_NrDip = CreaGrigliaElenco(s, u"ASG_NrDip"_qs,
                                  {u"Anno"_qs, u"Stabilimento"_qs, u"Maschi 30/06"_qs, u"Femm. 30/06"_qs,
                                   u"Maschi 31/12"_qs, u"Femm. 31/12"_qs});
    SB_AddNrDip = pulsante(s, u"SB_AddNrDip"_qs, u"Aggiungi"_qs, u"Aggiunge uno stabilimento all'azienda"_qs);
    SB_EditNrDip = pulsante(s, u"SB_EditNrDip"_qs, u"Modifica"_qs, u"Modifica lo stabilimento selezionato"_qs);
    SB_DelNrDip = pulsante(s, u"SB_DelNrDip"_qs, u"Cancella"_qs, u"Cancella lo stabilimento selezionato"_qs);
    DisponiSchedaElenco(s, {SB_AddNrDip, SB_EditNrDip, SB_DelNrDip}, ASG_NrDip);
    connect(SB_AddNrDip, &QToolButton::clicked, this, &TF_Azienda::aggiungiNumero);
    connect(SB_EditNrDip, &QToolButton::clicked, this, &TF_Azienda::modificaNumero);
    connect(SB_DelNrDip, &QToolButton::clicked, this, &TF_Azienda::eliminaNumero);
}

void TF_Azienda::riempiNumeroDipendenti()
{
    const records::TRL_Azi_Nr_Dip &lista = *m_numeroDipendenti;
    ASG_NrDip->setRowCount(lista.Conta());
    for (int r = 0; r < lista.Conta(); ++r) {
        const records::TR_Azi_Nr_Dip *n = lista.Elemento(r);
        QString sito;
        for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
            if (m_stabilimenti->Elemento(i)->GetCOD_STA() == n->GetCOD_STAB() && n->GetCOD_STAB() != 0)
                sito = m_stabilimenti->Elemento(i)->GetDescrizioneCompleta();
        }
        ScriviCella(ASG_NrDip, r, 0, QString::number(n->GetANNO()));
        ASG_NrDip->item(r, 0)->setData(Qt::UserRole, n->GetANNO());
        ScriviCella(ASG_NrDip, r, 1, sito);
        ASG_NrDip->item(r, 1)->setData(Qt::UserRole, n->GetCOD_STAB());
        ScriviCella(ASG_NrDip, r, 2, QString::number(n->GetM_30_06()));
        ScriviCella(ASG_NrDip, r, 3, QString::number(n->GetF_30_06()));
        ScriviCella(ASG_NrDip, r, 4, QString::number(n->GetM_31_12()));
        ScriviCella(ASG_NrDip, r, 5, QString::number(n->GetF_31_12()));
    }
}

records::TR_Azi_Nr_Dip *TF_Azienda::numeroSelezionato()
{
    const int riga = ASG_NrDip->currentRow();
    const int anno = riga < 0 ? 0 : ASG_NrDip->item(riga, 0)->data(Qt::UserRole).toInt();
    if (anno == 0) {
        core::Informa(u"Anno non valorizzato."_qs);
        return nullptr;
    }
    const int sito = ASG_NrDip->item(riga, 1)->data(Qt::UserRole).toInt();
    for (int i = 0; i < m_numeroDipendenti->Conta(); ++i) {
        records::TR_Azi_Nr_Dip *n = m_numeroDipendenti->Elemento(i);
        if (n->GetANNO() == anno && n->GetCOD_STAB() == sito)
            return n;
    }
    core::Informa(u"Non è stato trovato nessun anno per dipendenti azienda in memoria"_qs);
    return nullptr;
}

void TF_Azienda::aggiungiNumero()
{
    auto numero = std::make_unique<records::TR_Azi_Nr_Dip>(core::tstrInsert, m_azienda.GetDatabase());
    numero->SetCOD_AZI(m_codiceAzienda);
    if (!ApriNrDipendentiAzienda(*numero, this))
        return;
    m_numeroDipendenti->Aggiungi(std::move(numero));
    SegnaModificata();
    riempiNumeroDipendenti();
}

void TF_Azienda::modificaNumero()
{
    records::TR_Azi_Nr_Dip *numero = numeroSelezionato();
    if (numero && ApriNrDipendentiAzienda(*numero, this)) {
        SegnaModificata();
        riempiNumeroDipendenti();
    }
}

void TF_Azienda::eliminaNumero()
{
    if (!core::Chiedi(u"Sei sicuro di voler cancellare il record correntemente selezionato?"_qs))
        return;
    records::TR_Azi_Nr_Dip *numero = numeroSelezionato();
    if (!numero)
        return;
    TogliDallaLista(*m_numeroDipendenti, numero);
    SegnaModificata();
    riempiNumeroDipendenti();
}

} // namespace vorkan::forms
