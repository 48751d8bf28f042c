/*
 * Builds the page of the AUDIT questions and clinical signs, turns each answer into points and
 * shows a total with its verdict for either group. The controls are created from the field table
 * of TR_Vis_Audit and kept in parallel lists, where one index stands for the same question or sign
 * throughout. Prepara fills the lists before connecting them, Imposta chooses between the full
 * AUDIT and its short form, and Mostrata computes both totals when a visit is shown. After that
 * the totals follow the user's choices and the two default buttons.
 */
#include "forms/visit/pagine/paginaaudit.h"

#include "core/base/conversioni_visita.h"
#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_audit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;
using records::TR_Vis_Audit;

namespace {

// The points of an answer code of an AUDIT question or clinical sign, by the list's name.
int PuntiAudit(const QComboBox *lista)
{
    // The points depend on the code stored with the entry, not on its position in the list. A list
    // with nothing selected is scored as code 0; the callers show those points but keep them out
    // of the total.
    const int codice = lista->currentIndex() < 0 ? 0 : lista->currentData().toInt();
    // The object name given in the constructor selects the scoring, so a renamed question would
    // silently fall through to the clinical signs' rule at the end.
    const QString n = lista->objectName();
    if (n == u"MLCB_FrqCon")
        return core::CalcolaPunteggioFrqCon(codice);
    if (n == u"MLCB_FrqGio")
        return core::CalcolaPunteggioFrqGio(codice);
    if (n == u"MLCB_FrqSei")
        return core::CalcolaPunteggioFrqSei(codice);
    if (n == u"MLCB_FrqSme")
        return core::CalcolaPunteggioFrqNonSme(codice);
    if (n == u"MLCB_FrqNor")
        return core::CalcolaPunteggioFrqNonNor(codice);
    if (n == u"MLCB_FrqMat")
        return core::CalcolaPunteggioFrqBerMat(codice);
    if (n == u"MLCB_FrqSenCol")
        return core::CalcolaPunteggioFrqSenCol(codice);
    if (n == u"MLCB_FrqNonRic")
        return core::CalcolaPunteggioFrqNonRic(codice);
    if (n == u"MLCB_FatMal")
        return core::CalcolaPunteggioFatMal(codice);
    if (n == u"MLCB_SugSmt")
        return core::CalcolaPunteggioSugSmt(codice);
    if (n == u"MLCB_LivGam")
        return core::CalcolaPunteggioLivGam(codice);
    // Every clinical sign arrives here, as they all share one scale.
    return core::CalcolaPunteggioSegnoClinico(codice);
}

} // namespace

// Questions and signs appear in the order of TR_Vis_Audit::Campi(). Imposta relies on it: the
// questions of AUDIT-C have to be the first ones in the table.
PaginaAudit::PaginaAudit(QWidget *parent)
    : PaginaCampi(parent, u"TS_Audit"_qs, GruppoCampi::Audit, CampiNelleSchede{})
{
    auto *v = new QVBoxLayout(this);
    I_SetDefAudit = Pulsante(this, u"I_SetDefAudit"_qs, u"Astemio"_qs);
    I_SetDefAudit->setToolTip(u"Imposta le voci di default per audit astemio"_qs);
    I_SetDefAuditClinico = Pulsante(this, u"I_SetDefAuditClinico"_qs, u"Segni clinici di default"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(I_SetDefAudit);
    pulsanti->addWidget(I_SetDefAuditClinico);
    pulsanti->addStretch();
    v->addLayout(pulsanti);

    // Each question with its points in a bevel; the clinical signs with theirs beside them.
    G_Audit = new QGridLayout;
    v->addLayout(G_Audit);
    auto *segni = new core::TML_GroupBox(u"Segni clinici"_qs, this);
    segni->setObjectName(u"MLGB_SegniClinici"_qs);
    auto *gs = new QGridLayout(segni);
    for (const records::CampoModulo<TR_Vis_Audit> &campo : TR_Vis_Audit::Campi()) {
        const records::ControlloCampo &c = campo.controllo;
        // The notes are skipped here and built at the end of the constructor, below both groups.
        if (c.sezione == TR_Vis_Audit::SezioneNote)
            continue;
        // The name must begin with a prefix of five characters such as "MLCB_", because the names
        // of the caption, bevel and points are made from what follows it.
        const QString nome = QString::fromUtf16(c.nome);
        // "MLCB_FrqCon": its caption "L_FrqCon", its points "L_FrqCon_P".
        const QString radice = nome.mid(5);
        const QString didascalia = QString::fromUtf16(c.didascalia);
        if (c.sezione == TR_Vis_Audit::SezioneDomande) {
            // The number of questions so far is both the grid row and the index in the lists, so
            // question i always sits in row i.
            const int riga = int(m_domande.size());
            QLabel *etichetta = Etichetta(this, u"L_"_qs + radice, didascalia);
            auto *lista = Crea<core::TML_ComboBox>(this, nome);
            auto *smusso = Crea<QFrame>(this, u"B_"_qs + radice);
            smusso->setFrameShape(QFrame::StyledPanel);
            auto *dentro = new QHBoxLayout(smusso);
            dentro->setContentsMargins(4, 1, 4, 1);
            QLabel *punti = Etichetta(smusso, u"L_"_qs + radice + u"_P"_qs, u"0"_qs);
            dentro->addWidget(punti);
            G_Audit->addWidget(etichetta, riga, 0);
            G_Audit->addWidget(lista, riga, 1);
            G_Audit->addWidget(smusso, riga, 2);
            // These four lists must grow together: AggiornaTotale and Imposta reach the parts of a
            // question by one shared index.
            m_domande << lista;
            m_etichette << etichetta;
            B_Audit << smusso;
            L_PunteggiAudit << punti;
            AggiungiControllo(lista);
        } else {
            auto *lista = Crea<core::TML_ComboBox>(segni, nome);
            Riga(gs, Etichetta(segni, u"L_"_qs + radice, didascalia), lista);
            int riga = 0, colonna = 0, righe = 0, colonne = 0;
            // Riga chooses the row itself, so the layout is asked where the list ended up before
            // the points are put in column 3 of that row.
            gs->getItemPosition(gs->indexOf(lista), &riga, &colonna, &righe, &colonne);
            QLabel *punti = Etichetta(segni, u"L_"_qs + radice + u"_P"_qs, u"0"_qs);
            gs->addWidget(punti, riga, 3);
            m_segni << lista;
            m_puntiSegni << punti;
            AggiungiControllo(lista);
        }
    }
    L_Totale_T_P = Etichetta(this, u"L_Totale_T_P"_qs, u"Totale:"_qs);
    // With rows counted from 0, the number of questions is the first free row below them.
    G_Audit->addWidget(L_Totale_T_P, int(m_domande.size()), 2);
    G_Audit->setColumnStretch(1, 1);
    gs->setColumnStretch(1, 1);
    L_Totale_TC_P = Etichetta(segni, u"L_Totale_TC_P"_qs, u"Totale:"_qs);
    // rowCount() is read after all signs are in place, so the total lands beneath the last one.
    gs->addWidget(L_Totale_TC_P, gs->rowCount(), 3);
    v->addWidget(segni);
    v->addStretch(1);
    CostruisciCampiIn(this, CampiDellaTabella<TR_Vis_Audit>(TR_Vis_Audit::SezioneNote));

    connect(I_SetDefAudit, &QToolButton::clicked, this, &PaginaAudit::RisposteAstemio);
    connect(I_SetDefAuditClinico, &QToolButton::clicked, this, &PaginaAudit::SegniUsuali);
}

void PaginaAudit::Prepara()
{
    // The answers first: filling a list is no change of the visit.
    for (const CampoPagina &campo : CampiDellaTabella<TR_Vis_Audit>())
        if (auto *lista = campo.lista ? Campo<QComboBox>(campo.controlli.value(0)) : nullptr)
            RiempiComboValoriFissi(lista, *campo.lista);
    PaginaCampi::Prepara();
    // A choice of the user; the showing scores the answers itself.
    for (QComboBox *c : std::as_const(m_domande))
        connect(c, &QComboBox::activated, this, &PaginaAudit::AggiornaTotale);
    // Unlike activated, currentIndexChanged is also emitted when code sets the index, so the
    // signs' total follows SegniUsuali without a call of its own.
    for (QComboBox *c : std::as_const(m_segni))
        connect(c, &QComboBox::currentIndexChanged, this, &PaginaAudit::AggiornaTotaleClinico);
}

// Keeps the two flags for the verdict and arranges the questions, but computes nothing: the
// total's text changes at the next AggiornaTotale, for example from Mostrata.
void PaginaAudit::Imposta(bool audit, bool auditC)
{
    m_audit = audit;
    m_auditC = auditC;
    // The questions beyond AUDIT-C's belong to the full AUDIT.
    for (int i = TR_Vis_Audit::DomandeAuditC; i < m_domande.size(); ++i)
        for (QWidget *w : {static_cast<QWidget *>(m_etichette.at(i)), static_cast<QWidget *>(m_domande.at(i)),
                           B_Audit.at(i)})
            w->setVisible(audit);
    // The total below the last question asked.
    G_Audit->removeWidget(L_Totale_T_P);
    // In the short form the total takes the row of the first hidden question, whose own cells take
    // no space there. The label is taken out of the layout first, so that it doesn't keep its old
    // cell too.
    G_Audit->addWidget(L_Totale_T_P, audit ? int(m_domande.size()) : TR_Vis_Audit::DomandeAuditC, 2);
}

void PaginaAudit::Mostrata(ListeVisita &, records::TR_Visita &)
{
    // Loading the answers doesn't emit activated, so without this call the questions' total would
    // still be that of the visit shown before.
    AggiornaTotale();
    AggiornaTotaleClinico();
}

// The entry is looked up by its code 1, wherever it stands in the list. If a list has no such
// code, findData gives -1 and the question becomes unanswered.
void PaginaAudit::RisposteAstemio()
{
    // The drinks of a typical day have no answer for one who never drinks.
    for (QComboBox *c : std::as_const(m_domande))
        if (c->objectName() != u"MLCB_FrqGio")
            c->setCurrentIndex(c->findData(1));
    // Needed because setCurrentIndex doesn't emit activated, the only signal connected for the
    // questions.
    AggiornaTotale();
}

void PaginaAudit::SegniUsuali()
{
    QStringList segni{u"MLCB_ArrCon"_qs, u"MLCB_VasCut"_qs, u"MLCB_TreMan"_qs};
    // For this customer these two signs are not part of the defaults and keep their present
    // answer.
    if (!core::IsClienteTosvani())
        segni << u"MLCB_TreLin"_qs << u"MLCB_Epatome"_qs;
    for (const QString &nome : std::as_const(segni))
        if (auto *c = Campo<QComboBox>(nome))
            c->setCurrentIndex(c->findData(1));
}

// Each question shows its own points, but only visible and answered ones are summed. With 2, 1 and
// 0 points in the visible questions and 4 in a hidden one the total is 3.
void PaginaAudit::AggiornaTotale()
{
    int totale = 0;
    for (int i = 0; i < m_domande.size(); ++i) {
        const int punti = PuntiAudit(m_domande.at(i));
        L_PunteggiAudit.at(i)->setText(QString::number(punti));
        // isVisibleTo asks whether the list would show if the page did. isVisible would be false
        // for all of them while another tab is in front, and the total would come out as 0.
        if (m_domande.at(i)->isVisibleTo(this) && m_domande.at(i)->currentIndex() >= 0)
            totale += punti;
    }
    // No employee, no AUDIT-C verdict.
    QString verdetto;
    records::InterpretaPunteggioAuditPerSesso(totale, m_sesso, m_auditC, m_audit, verdetto);
    QString testo = u"Totale: "_qs + QString::number(totale);
    // The verdict follows on the same line for AUDIT-C and on a line of its own otherwise; an
    // empty one adds neither blank nor line break.
    if (!verdetto.isEmpty())
        testo += (m_auditC ? u" "_qs : u"\r\n"_qs) + verdetto;
    L_Totale_T_P->setText(testo);
}

// The signs are summed by the same rule as the questions, but their verdict depends on the total
// alone, not on sex or on the form of AUDIT in use.
void PaginaAudit::AggiornaTotaleClinico()
{
    int totale = 0;
    for (int i = 0; i < m_segni.size(); ++i) {
        const int punti = PuntiAudit(m_segni.at(i));
        m_puntiSegni.at(i)->setText(QString::number(punti));
        if (m_segni.at(i)->isVisibleTo(this) && m_segni.at(i)->currentIndex() >= 0)
            totale += punti;
    }
    QString verdetto;
    records::InterpretaPunteggioAuditClinico(totale, verdetto);
    L_Totale_TC_P->setText(u"Totale: "_qs + QString::number(totale) + u' ' + verdetto);
}

} // namespace vorkan::forms
