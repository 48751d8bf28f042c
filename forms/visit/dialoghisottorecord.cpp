/*
 * Runs the modal dialogs that edit a visit's risks, accidents, previous jobs and occupational
 * diseases, plus the search that supplies a disease identifier. The record dialogs copy a stored
 * record into their controls while being built; a record in insert state leaves the controls at
 * their starting values. Confirming runs Verifica, and the dialog is accepted only when no error
 * comes back. The Apri functions then call Memorizza, the one step that writes to the record, so
 * it must follow an accepted exec. The risks have no dialog class here and go through
 * ModificaRischiMultipla instead.
 */
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/dialoghisottorecord_righe.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_rischimultipla.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/company/classificazioni.h"
#include "records/settings/personalizzazioni.h"
#include "services/reports_data/conteggiesami.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace vorkan::forms {

using namespace dialoghisottorecord;

// ---------------------------------------------------------------- risks

bool ApriRischiMultipliVisita(records::TRL_Vis_Rischio &lista, int codiceAzienda, int codiceVisita, QWidget *parent)
{
    // The scope handed to the shared risk editor has two parts: a predicate, which here accepts
    // every row of the list, and a factory for new rows.
    AmbitoRighe<records::TR_Vis_Rischio> ambito;
    ambito.comprende = [](const records::TR_Vis_Rischio &) { return true; };
    core::Database *db = lista.GetDatabase();
    // The factory copies the database pointer and both codes, so it holds no reference to this
    // function's locals. A row it makes starts in insert state on the list's own database, with
    // visit and company already set; the risk itself is not set here.
    ambito.nuova = [=] {
        auto r = std::make_unique<records::TR_Vis_Rischio>(core::tstrInsert, db);
        r->SetCOD_VIS(codiceVisita);
        r->SetCOD_AZI(codiceAzienda);
        return r;
    };
    return ModificaRischiMultipla(lista, ambito, u"F_VisitaRischiMultipla"_qs, u"Rischi del dipendente"_qs, parent);
}

// ---------------------------------------------------------------- accident

TF_VisitaInfortunio::TF_VisitaInfortunio(records::TR_Vis_Infortunio &infortunio, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLE_DesInf(CreaCampo(this, u"MLE_DesInf"_qs, records::TR_Vis_Infortunio::LunghezzaDES_INF))
    , MLE_PerInf(CreaCampo(this, u"MLE_PerInf"_qs, records::TR_Vis_Infortunio::LunghezzaPER_INF, true))
    , MLE_AnnoInf(CampoCifre(this, u"MLE_AnnoInf"_qs, 4))
    , MLDTE_DatInf(CreaCampoData(this, u"MLDTE_DatInf"_qs))
    , MLCB_TipInf(new QComboBox(this))
    , m_infortunio(infortunio)
{
    setObjectName(u"F_VisitaInfortunio"_qs);
    setWindowTitle(u"Infortunio - Trauma del dipendente"_qs);
    MLCB_TipInf->setObjectName(u"MLCB_TipInf"_qs);
    // The item data, not the position, goes to and from TIP_INF; the blank entry carries 0.
    MLCB_TipInf->addItem(QString(), 0);
    MLCB_TipInf->addItem(u"Lavorativo"_qs, 1);
    MLCB_TipInf->addItem(u"Extra Lavorativo"_qs, 2);
    // Shared with the visibility handlers, which live as long as the dialog.
    const auto righe = std::make_shared<RigheDialogo>(this);
    righe->Riga(u"Infortunio - Trauma"_qs, MLE_DesInf);
    righe->Riga(u"Data infortunio"_qs, MLDTE_DatInf);
    righe->Riga(u"Periodo infortunio"_qs, MLE_PerInf);
    righe->Riga(u"Anno infort."_qs, MLE_AnnoInf);
    righe->Riga(u"Tipo infortunio"_qs, MLCB_TipInf);
    righe->Nota(u"La data o l'anno dell'infortunio sono necessari perché l'infortunio sia conteggiato nella "
                u"relazione annuale e nelle statistiche."_qs);
    righe->Chiudi(Pulsanti());
    resize(460, 260);

    if (infortunio.GetStato() != core::tstrInsert) {
        MLE_DesInf->setText(infortunio.GetDES_INF());
        MLDTE_DatInf->ImpostaData(infortunio.GetDAT_INF());
        MLE_PerInf->setText(infortunio.GetPER_INF());
        // A year of 0 shows as an empty field. Memorizza turns the empty field back into 0, since
        // toInt gives 0 for empty text.
        MLE_AnnoInf->setText(infortunio.GetANN_INF() > 0 ? QString::number(infortunio.GetANN_INF()) : QString());
        // findData gives -1 for a value that no item carries, and max turns that into index 0, the
        // blank entry. A stored 2 selects "Extra Lavorativo"; a stored 7 shows blank and is
        // written back as 0 on confirmation.
        MLCB_TipInf->setCurrentIndex(std::max(0, MLCB_TipInf->findData(infortunio.GetTIP_INF())));
    }
    // A valid date hides the period and the year, and text in the period hides the date. The year
    // alone hides nothing. The period stays visible until the date reads as valid.
    const auto visibilita = [this, righe] {
        const bool conData = MLDTE_DatInf->LeggiData().isValid();
        righe->Mostra(MLDTE_DatInf, MLE_PerInf->text().isEmpty());
        righe->Mostra(MLE_PerInf, !conData);
        righe->Mostra(MLE_AnnoInf, !conData);
    };
    connect(MLE_PerInf, &QLineEdit::textChanged, this, visibilita);
    connect(MLDTE_DatInf, &QLineEdit::textChanged, this, visibilita);
    // The handlers are connected after the stored values are loaded, so that loading did not reach
    // them; this first call sets the starting state.
    visibilita();
    InstradaTasti({MLE_DesInf, MLDTE_DatInf, MLE_PerInf, MLE_AnnoInf, MLCB_TipInf});
}

QString TF_VisitaInfortunio::Verifica()
{
    QString errori;
    if (MLE_DesInf->text().trimmed().isEmpty())
        errori += u"Descrizione infortunio non impostata.\r\n"_qs;
    const QString anno = MLE_AnnoInf->text().trimmed();
    // The alternative to a date needs both a period and a four-digit year above zero: "1999"
    // passes, "99" fails on its length and "0000" fails on its value.
    const bool periodoAnno = !MLE_PerInf->text().trimmed().isEmpty() && anno.size() == 4 && anno.toInt() > 0;
    if (!MLDTE_DatInf->LeggiData().isValid() && !periodoAnno)
        errori += u"Data infortunio o Periodo/Anno infortunio non impostati.\r\n"_qs;
    return errori;
}

void TF_VisitaInfortunio::Memorizza()
{
    m_infortunio.SetDES_INF(MLE_DesInf->text());
    m_infortunio.SetDAT_INF(MLDTE_DatInf->LeggiData());
    m_infortunio.SetPER_INF(MLE_PerInf->text());
    m_infortunio.SetANN_INF(MLE_AnnoInf->text().toInt());
    m_infortunio.SetTIP_INF(MLCB_TipInf->currentData().toInt());
}

void TF_VisitaInfortunio::I_ConfermaClick()
{
    // The dialog stays open, with what was typed, unless the check finds nothing missing.
    if (NessunErrore(Verifica()))
        accept();
}

bool ApriInfortunioVisita(records::TR_Vis_Infortunio &infortunio, QWidget *parent)
{
    // The dialog keeps a reference to the record, so the record must outlive it; as a local it
    // ends with this call.
    TF_VisitaInfortunio dialogo(infortunio, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Cancelling returns before this point and leaves the record as it was.
    dialogo.Memorizza();
    return true;
}

// ---------------------------------------------------------------- previous job

TF_VisitaLavoroPrecedente::TF_VisitaLavoroPrecedente(records::TR_Vis_Lav_Prec &lavoro, bool nuovo,
                                                     const QStringList &periodiUsati, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLDTE_Dal(CreaCampoData(this, u"MLDTE_Dal"_qs))
    , MLDTE_Al(CreaCampoData(this, u"MLDTE_Al"_qs))
    , MLE_Periodo(CreaCampo(this, u"MLE_Periodo"_qs, records::TR_Vis_Lav_Prec::LunghezzaPERIODO))
    , MLE_AziendaLP(CreaCampo(this, u"MLE_AziendaLP"_qs, records::TR_Vis_Lav_Prec::LunghezzaAZIENDA))
    , MLE_Reparto(CreaCampo(this, u"MLE_Reparto"_qs, records::TR_Vis_Lav_Prec::LunghezzaREPARTO))
    , MLE_DesMan(CreaCampo(this, u"MLE_DesMan"_qs, records::TR_Vis_Lav_Prec::LunghezzaMAN_DES))
    , MLE_Rischi(CreaCampo(this, u"MLE_Rischi"_qs, records::TR_Vis_Lav_Prec::LunghezzaRISCHI))
    , MLE_Contratto(CreaCampo(this, u"MLE_Contratto"_qs, records::TR_Vis_Lav_Prec::LunghezzaCONTRATTO))
    , MLM_Descrizione(new core::TML_Memo(this))
    , m_lavoro(lavoro)
    , m_nuovo(nuovo)
    , m_periodiUsati(periodiUsati)
{
    setObjectName(u"F_VisitaLavoroPrecedente"_qs);
    setWindowTitle(u"Lavoro precedente del dipendente"_qs);
    MLM_Descrizione->setObjectName(u"MLM_Descrizione"_qs);
    const bool impostazione =
        records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetLAV_PREC_DESCRIZ);
    // Chooses the single-text layout. With the setting on, a new record gets it, and so does a
    // stored one that has a description; a stored record without one opens in the full layout,
    // where its dates and job fields can be reached. With the setting off the full layout is used
    // whatever the record holds. The value must be set before the rows are shown or hidden below.
    m_descrizione = impostazione && (lavoro.GetStato() == core::tstrInsert || !lavoro.GetDESCRIZ().isEmpty());

    // Shared with the visibility handlers, which live as long as the dialog.
    const auto righe = std::make_shared<RigheDialogo>(this);
    righe->Riga(u"Dal"_qs, MLDTE_Dal);
    righe->Riga(u"Al"_qs, MLDTE_Al);
    righe->Riga(u"Periodo"_qs, MLE_Periodo);
    righe->Riga(u"Azienda"_qs, MLE_AziendaLP);
    righe->Riga(u"Reparto"_qs, MLE_Reparto);
    righe->Riga(u"Mansione"_qs, MLE_DesMan);
    righe->Riga(u"Rischi"_qs, MLE_Rischi);
    righe->Riga(u"Contratto"_qs, MLE_Contratto);
    righe->Riga(u"Descrizione"_qs, MLM_Descrizione);
    righe->Chiudi(Pulsanti());
    // All rows are built in both layouts and the unused ones hidden, so the code below can load
    // and read the controls without testing the layout. The casts give the mixed control types the
    // common type that the braced list needs.
    for (QWidget *w : {static_cast<QWidget *>(MLDTE_Dal), static_cast<QWidget *>(MLDTE_Al),
                       static_cast<QWidget *>(MLE_Periodo), static_cast<QWidget *>(MLE_AziendaLP),
                       static_cast<QWidget *>(MLE_Reparto), static_cast<QWidget *>(MLE_DesMan),
                       static_cast<QWidget *>(MLE_Rischi), static_cast<QWidget *>(MLE_Contratto)})
        righe->Mostra(w, !m_descrizione);
    righe->Mostra(MLM_Descrizione, m_descrizione);
    resize(520, m_descrizione ? 260 : 340);

    if (lavoro.GetStato() != core::tstrInsert) {
        // Hidden fields are loaded too, because Memorizza writes all of them back: a field skipped
        // here would be blanked in the record on confirmation. With the setting off, for example,
        // a stored description is out of sight but survives the edit this way.
        MLDTE_Dal->ImpostaData(lavoro.GetDAT_INI());
        MLDTE_Al->ImpostaData(lavoro.GetDAT_FIN());
        MLE_Periodo->setText(lavoro.GetPERIODO());
        MLE_AziendaLP->setText(lavoro.GetAZIENDA());
        MLE_Reparto->setText(lavoro.GetREPARTO());
        MLE_DesMan->setText(lavoro.GetMAN_DES());
        MLE_Rischi->setText(lavoro.GetRISCHI());
        MLE_Contratto->setText(lavoro.GetCONTRATTO());
        MLM_Descrizione->setPlainText(lavoro.GetDESCRIZ());
    }
    // Only the full layout gets these handlers. In the single-text layout they would bring back
    // the date rows hidden above, since an empty period shows the dates.
    if (!m_descrizione) {
        const auto visibilita = [this, righe] {
            // One date is enough to hide the period, while a period hides both dates. With only
            // "Dal" filled, "Al" remains visible because the period is still empty, so the range
            // can be completed or left open.
            const bool conDate = MLDTE_Dal->LeggiData().isValid() || MLDTE_Al->LeggiData().isValid();
            righe->Mostra(MLDTE_Dal, MLE_Periodo->text().isEmpty());
            righe->Mostra(MLDTE_Al, MLE_Periodo->text().isEmpty());
            righe->Mostra(MLE_Periodo, !conDate);
        };
        connect(MLE_Periodo, &QLineEdit::textChanged, this, visibilita);
        connect(MLDTE_Dal, &QLineEdit::textChanged, this, visibilita);
        connect(MLDTE_Al, &QLineEdit::textChanged, this, visibilita);
        visibilita();
    }
    InstradaTasti({MLDTE_Dal, MLDTE_Al, MLE_Periodo, MLE_AziendaLP, MLE_Reparto, MLE_DesMan, MLE_Rischi, MLE_Contratto,
                   MLM_Descrizione});
}

QString TF_VisitaLavoroPrecedente::Verifica()
{
    // In the single-text layout the other fields are hidden, so none of them is required and the
    // description alone is checked.
    if (m_descrizione)
        return MLM_Descrizione->toPlainText().trimmed().isEmpty() ? u"Descrizione non impostata.\r\n"_qs : QString();
    QString errori;
    const QString periodo = MLE_Periodo->text().trimmed();
    // Any one of the three will do: a start date, an end date or a period.
    if (!MLDTE_Dal->LeggiData().isValid() && !MLDTE_Al->LeggiData().isValid() && periodo.isEmpty())
        errori += u"Date o Periodo non impostati.\r\n"_qs;
    // Applies to an added job only, so an edited one may keep a period that is in the list. Case
    // is ignored: "Anni 90" clashes with "anni 90". An empty period is no clash, so several jobs
    // given by dates alone can stand side by side.
    if (m_nuovo && !periodo.isEmpty() && m_periodiUsati.contains(periodo, Qt::CaseInsensitive))
        errori += u"Periodo già utilizzato. Cambiare la descrizione del Periodo.\r\n"_qs;
    if (MLE_DesMan->text().trimmed().isEmpty())
        errori += u"Mansione non impostata.\r\n"_qs;
    return errori;
}

void TF_VisitaLavoroPrecedente::Memorizza()
{
    m_lavoro.SetDAT_INI(MLDTE_Dal->LeggiData());
    m_lavoro.SetDAT_FIN(MLDTE_Al->LeggiData());
    m_lavoro.SetPERIODO(MLE_Periodo->text());
    m_lavoro.SetAZIENDA(MLE_AziendaLP->text());
    m_lavoro.SetREPARTO(MLE_Reparto->text());
    m_lavoro.SetMAN_DES(MLE_DesMan->text());
    m_lavoro.SetRISCHI(MLE_Rischi->text());
    m_lavoro.SetCONTRATTO(MLE_Contratto->text());
    m_lavoro.SetDESCRIZ(MLM_Descrizione->toPlainText());
}

void TF_VisitaLavoroPrecedente::I_ConfermaClick()
{
    if (NessunErrore(Verifica()))
        accept();
}

bool ApriLavoroPrecedenteVisita(records::TR_Vis_Lav_Prec &lavoro, bool nuovo, const QStringList &periodiUsati,
                                QWidget *parent)
{
    TF_VisitaLavoroPrecedente dialogo(lavoro, nuovo, periodiUsati, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Memorizza();
    return true;
}

// ---------------------------------------------------------------- occupational diseases

TF_RicercaMalattiaProfessionale::TF_RicercaMalattiaProfessionale(QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLE_Agente(CreaCampo(this, u"MLE_Agente"_qs, 0, true))
    , MLE_Malattia(CreaCampo(this, u"MLE_Malattia"_qs, 0, true))
    , PSB_Ricerca(new QPushButton(u"Ricerca"_qs, this))
    , ASG_Malattie(new QTableWidget(0, 5, this))
{
    setObjectName(u"F_RicercaMalattiaProfessionale"_qs);
    setWindowTitle(u"Ricerca Malattia Professionale"_qs);
    PSB_Ricerca->setObjectName(u"PSB_Ricerca"_qs);
    ASG_Malattie->setObjectName(u"ASG_Malattie"_qs);
    // The column order is shared with Ricerca, which fills the cells, and with Identificativo,
    // which reads column 4; the three must change together.
    ASG_Malattie->setHorizontalHeaderLabels(
        {u"Lista"_qs, u"Gruppo"_qs, u"Agente"_qs, u"Malattia"_qs, u"Identificativo"_qs});
    ASG_Malattie->horizontalHeader()->setStretchLastSection(true);
    ASG_Malattie->verticalHeader()->hide();
    // Cells cannot be edited and one whole row is selected at a time, so the identifier read back
    // is the one the list supplied.
    ASG_Malattie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Malattie->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Malattie->setSelectionMode(QAbstractItemView::SingleSelection);
    // A plain local is enough here: no handler needs the rows after the constructor, and the
    // widgets and layouts belong to the dialog.
    RigheDialogo righe(this);
    righe.Riga(u"Agente"_qs, MLE_Agente);
    righe.Riga(u"Malattia"_qs, MLE_Malattia);
    righe.Riga(QString(), PSB_Ricerca);
    righe.Riga(QString(), ASG_Malattie);
    righe.Chiudi(Pulsanti());
    resize(820, 460);
    // The result is dropped because Ricerca tells the user about a failure itself. Enter in either
    // text starts the same search as the button.
    connect(PSB_Ricerca, &QPushButton::clicked, this, [this] { (void)Ricerca(); });
    for (core::TML_Edit *e : {MLE_Agente, MLE_Malattia})
        connect(e, &QLineEdit::returnPressed, this, [this] { (void)Ricerca(); });
    InstradaTasti({MLE_Agente, MLE_Malattia, ASG_Malattie});
}

bool TF_RicercaMalattiaProfessionale::Ricerca()
{
    // Cleared before any check, so a refused or failed search leaves no rows of the previous one
    // to be confirmed by mistake.
    ASG_Malattie->setRowCount(0);
    // One of the two texts is enough; with both empty the list is not read at all.
    if (MLE_Agente->text().isEmpty() && MLE_Malattia->text().isEmpty()) {
        core::Informa(u"Impostare l'agente o la malattia da ricerca."_qs);
        return false;
    }
    core::TFiltroMalattieProfessionali filtro;
    filtro.SetDES_AGE(MLE_Agente->text());
    filtro.SetDES_MAL(MLE_Malattia->text());
    filtro.SetLETTERALE(true);
    records::TRL_Malattia_Professionale malattie;
    // Carica returns false both for a failed read and for no rows. The last error tells them
    // apart: a text means that the read failed, an empty one that nothing matched.
    if (!malattie.Carica(filtro, {}, false)) {
        if (!malattie.GetUltimoErrore().isEmpty()) {
            MostraErroreLettura(malattie.GetUltimoErrore());
            return false;
        }
        // An empty list finds nothing whatever is typed: say what to add and where.
        const QString vuoto = records::AvvisoElencoMalattieProfessionaliVuoto(malattie.GetDatabase());
        core::Informa(vuoto.isEmpty() ? u"Nessuna malattia professionale trovata con i parametri di ricerca impostati."_qs
                                      : vuoto);
        return false;
    }
    // The rows must exist before the cells are filled, because the grid does not store an item
    // placed outside its size.
    ASG_Malattie->setRowCount(malattie.Conta());
    for (int i = 0; i < malattie.Conta(); ++i) {
        const records::TR_Malattia_Professionale *m = malattie.Elemento(i);
        // Codes and descriptions are joined for display, but the last cell keeps the bare
        // identifier, since Identificativo returns its text unchanged. The array, the loop below
        // and the grid's columns must agree on five.
        const QString celle[] = {m->GetCOD_LIS() + u" - "_qs + m->GetDES_LIS(),
                                 QString::number(m->GetCOD_GRP()) + u" - "_qs + m->GetDES_GRP(),
                                 m->GetCOD_AGE() + u" - "_qs + m->GetDES_AGE(), m->GetDES_MAL(), m->GetIDENT()};
        // The grid takes ownership of the items and deletes them when its rows are removed.
        for (int c = 0; c < 5; ++c)
            ASG_Malattie->setItem(i, c, new QTableWidgetItem(celle[c]));
    }
    // Makes the first result the current row, so confirming straight after a search returns it
    // without a click.
    ASG_Malattie->selectRow(0);
    return true;
}

QString TF_RicercaMalattiaProfessionale::Identificativo() const
{
    // The current row is -1 when there is none, and a cell without an item gives null; both end as
    // an empty string.
    const int r = ASG_Malattie->currentRow();
    const QTableWidgetItem *c = r >= 0 ? ASG_Malattie->item(r, 4) : nullptr;
    return c ? c->text() : QString();
}

// Accepts without a check: confirming with no row chosen is allowed and leaves the caller's
// identifier alone.
void TF_RicercaMalattiaProfessionale::I_ConfermaClick() { accept(); }

bool RicercaMalattiaProfessionale(QString &identificativo, QWidget *parent)
{
    TF_RicercaMalattiaProfessionale dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Overwritten only by a real choice, so a true result does not by itself mean that
    // identificativo changed.
    if (const QString scelto = dialogo.Identificativo(); !scelto.isEmpty())
        identificativo = scelto;
    return true;
}

TF_VisitaMalattiaProfessionale::TF_VisitaMalattiaProfessionale(records::TR_Vis_Mal_Pro &malattia, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLE_DescMalPro(CreaCampo(this, u"MLE_DescMalPro"_qs, records::TR_Vis_Mal_Pro::LunghezzaDES_MAL))
    , MLE_Identificativo(CreaCampo(this, u"MLE_Identificativo"_qs, records::TR_Vis_Mal_Pro::LunghezzaIDENT))
    , MLE_PunInv(CampoCifre(this, u"MLE_PunInv"_qs, 3))
    , MLDTE_DataMalPro(CreaCampoData(this, u"MLDTE_DataMalPro"_qs))
    , MLCB_RicIna(new QComboBox(this))
    , PSB_RicercaMalattia(new QPushButton(u"Ricerca Malattia professionale"_qs, this))
    , m_malattia(malattia)
{
    setObjectName(u"F_VisitaMalattiaProfessionale"_qs);
    setWindowTitle(u"Malattia professionale del dipendente"_qs);
    MLCB_RicIna->setObjectName(u"MLCB_RicIna"_qs);
    // 0 is the unanswered state, kept apart from an explicit "No", which is 2.
    MLCB_RicIna->addItem(QString(), 0);
    MLCB_RicIna->addItem(u"Sì"_qs, 1);
    MLCB_RicIna->addItem(u"No"_qs, 2);
    PSB_RicercaMalattia->setObjectName(u"PSB_RicercaMalattia"_qs);
    // A placeholder is only a hint: text() stays empty, so Verifica and Memorizza do not take it
    // for an identifier.
    MLE_Identificativo->setPlaceholderText(u"I.1.05.J45.0"_qs);
    // The starting score of a new record; a stored record replaces it below.
    MLE_PunInv->setText(u"0"_qs);
    RigheDialogo righe(this);
    righe.Riga(u"Malattia professionale"_qs, MLE_DescMalPro);
    righe.Riga(u"Data malattia"_qs, MLDTE_DataMalPro);
    righe.Riga(u"Identificativo"_qs, MLE_Identificativo);
    righe.Riga(QString(), PSB_RicercaMalattia);
    righe.Nota(u"Identificativo: lista.gruppo.agente.codice, con lista I, II o III, gruppo da 1 a 7, l'agente e il "
               u"codice ICD-10 (es. I.1.05.J45.0)."_qs);
    righe.Riga(u"Riconosciuta Inail"_qs, MLCB_RicIna);
    righe.Riga(u"Punteggio invalidità"_qs, MLE_PunInv);
    righe.Chiudi(Pulsanti());
    resize(520, 300);
    if (malattia.GetStato() != core::tstrInsert) {
        MLE_DescMalPro->setText(malattia.GetDES_MAL());
        MLDTE_DataMalPro->ImpostaData(malattia.GetDAT_MAL());
        MLE_Identificativo->setText(malattia.GetIDENT());
        // A stored value that no item carries falls back to the blank entry.
        MLCB_RicIna->setCurrentIndex(std::max(0, MLCB_RicIna->findData(malattia.GetRIC_INA())));
        MLE_PunInv->setText(QString::number(malattia.GetPUN_INV()));
    }
    connect(PSB_RicercaMalattia, &QPushButton::clicked, this, [this] {
        // The search works on a copy, so cancelling it leaves the field alone. Confirming it with
        // nothing chosen writes the same text back.
        QString identificativo = MLE_Identificativo->text();
        if (RicercaMalattiaProfessionale(identificativo, this))
            MLE_Identificativo->setText(identificativo);
    });
    InstradaTasti({MLE_DescMalPro, MLDTE_DataMalPro, MLE_Identificativo, MLCB_RicIna, MLE_PunInv});
}

QString TF_VisitaMalattiaProfessionale::Verifica()
{
    QString errori;
    if (MLE_DescMalPro->text().trimmed().isEmpty())
        errori += u"Malattia professionale non impostata.\r\n"_qs;
    if (!MLDTE_DataMalPro->LeggiData().isValid())
        errori += u"Data malattia professionale non impostata.\r\n"_qs;
    // The identifier is optional, but one that is given must be well formed. I.1.05.J45.0 reads as
    // list I, group 1, agent 05 and code J45.0, whose last part has a dot of its own. The check
    // hands back the four parts as well, but only righe is used here, as the detail of the error
    // line.
    const QString identificativo = MLE_Identificativo->text().trimmed();
    QString lista, gruppo, agente, codice, righe;
    if (!identificativo.isEmpty()
        && !services::reports::ControllaCodiceMalattia(identificativo, lista, gruppo, agente, codice, righe))
        errori += u"Identificativo non impostato correttamente : "_qs + righe + u".\r\n"_qs;
    return errori;
}

void TF_VisitaMalattiaProfessionale::Memorizza()
{
    m_malattia.SetDES_MAL(MLE_DescMalPro->text());
    m_malattia.SetDAT_MAL(MLDTE_DataMalPro->LeggiData());
    // Trimmed as in Verifica, so the stored text is exactly the one that was checked.
    m_malattia.SetIDENT(MLE_Identificativo->text().trimmed());
    m_malattia.SetRIC_INA(MLCB_RicIna->currentData().toInt());
    // An emptied field gives 0, and the limit of three digits keeps typed scores between 0 and
    // 999.
    m_malattia.SetPUN_INV(MLE_PunInv->text().toInt());
}

void TF_VisitaMalattiaProfessionale::I_ConfermaClick()
{
    if (NessunErrore(Verifica()))
        accept();
}

bool ApriMalattiaProfessionaleVisita(records::TR_Vis_Mal_Pro &malattia, QWidget *parent)
{
    TF_VisitaMalattiaProfessionale dialogo(malattia, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Memorizza();
    return true;
}

} // namespace vorkan::forms
