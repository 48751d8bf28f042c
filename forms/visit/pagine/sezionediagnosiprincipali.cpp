/*
 * Shows the visit's main diagnoses in a one-column grid and lets the user type them or choose them
 * from a list. Mostra fills the grid from the lists given by Imposta, Scegli stores a confirmed
 * choice there and redraws, and Diagnosi reads the grid back. Until Imposta is called, Mostra and
 * Scegli do nothing.
 */
#include "forms/visit/pagine/sezionediagnosiprincipali.h"

#include "core/base/interruttori.h"
#include "core/ui/selezionatabelle.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneDiagnosiPrincipali::SezioneDiagnosiPrincipali(QWidget *parent)
    : QWidget(parent)
{
    auto *v = new QVBoxLayout(this);
    ASG_DiagPri = costruzionevisita::Crea<QTableWidget>(this, u"ASG_DiagPri"_qs);
    ASG_DiagPri->setColumnCount(1);
    ASG_DiagPri->setHorizontalHeaderLabels({u"Diagnosi"_qs});
    ASG_DiagPri->horizontalHeader()->setStretchLastSection(true);
    ASG_DiagPri->verticalHeader()->hide();
    v->addWidget(ASG_DiagPri);
    SB_GesDiaPri = core::CreaPulsanteRapido(this, u"SB_GesDiaPri"_qs, u"..."_qs);
    SB_GesDiaPri->setToolTip(u"Seleziona Diagnosi Principali"_qs);
    costruzionevisita::AccantoA(ASG_DiagPri, SB_GesDiaPri);
    connect(SB_GesDiaPri, &QToolButton::clicked, this, &SezioneDiagnosiPrincipali::Scegli);
    // A diagnosis typed in the grid.
    SeguiGriglia(ASG_DiagPri, this, [this] {
        // Mostra writes cells too, and m_mostrando keeps those writes from being reported as the
        // user's changes.
        if (!m_mostrando)
            emit Modificata();
    });
}

void SezioneDiagnosiPrincipali::Imposta(ListeVisita &liste) { m_liste = &liste; }

void SezioneDiagnosiPrincipali::Mostra()
{
    if (!m_liste)
        return;
    m_mostrando = true;
    const QStringList &diagnosi = m_liste->DiagnosiPrincipali();
    SvuotaGrigliaSottorecord(ASG_DiagPri, int(diagnosi.size()));
    for (int i = 0; i < diagnosi.size(); ++i)
        CellaSottorecord(ASG_DiagPri, i, 0, diagnosi.at(i));
    ColoraGrigliaVisita(ASG_DiagPri);
    m_mostrando = false;
}

QStringList SezioneDiagnosiPrincipali::Diagnosi() const
{
    QStringList diagnosi;
    // Reads the grid and not m_liste, so typed diagnoses are included.
    for (int r = 0; r < ASG_DiagPri->rowCount(); ++r)
        diagnosi << TestoCella(ASG_DiagPri, r, 0);
    return diagnosi;
}

core::EsitoDialogo SezioneDiagnosiPrincipali::SceltaDiagnosiPrincipali(const QStringList &attuali, QStringList &scelte)
{
    return core::SelezionaDiagnosiPrincipali(attuali, scelte);
}

void SezioneDiagnosiPrincipali::Scegli()
{
    if (!m_liste)
        return;
    QStringList scelte;
    if (SceltaDiagnosiPrincipali(m_liste->DiagnosiPrincipali(), scelte) != core::EsitoDialogo::Confermato)
        return;
    // Stored before Mostra, which redraws from this same list.
    m_liste->DiagnosiPrincipali() = scelte;
    Mostra();
    emit Modificata();
    // An emptied choice is still reported as a change but sends no note, and neither does a
    // practice without the switch.
    if (scelte.isEmpty() || !core::IsClienteClavernoBorveda())
        return;
    QString note;
    for (const QString &voce : std::as_const(scelte)) {
        if (!note.isEmpty())
            note += u", "_qs;
        // Keeps what precedes the separator: "A | Uno" and "B | Due" give "A, B".
        if (const qsizetype fine = voce.indexOf(u" | "_qs); fine >= 0)
            note += voce.left(fine);
    }
    emit NoteIdoneita(note);
}

} // namespace vorkan::forms
