#pragma once

#include "core/base/conversioni.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <type_traits>
#include <utility>

class QTableWidget;

// The grids of a surveillance protocol (exams, risks, vaccinations) that the employee's
// protocol tab and the department window show over their in-memory lists.
namespace vorkan::forms {

// The exam that is the medical visit itself: it asks no visit kind and shows "-".
inline constexpr auto kVisitaMedica = u"VISITA MEDICA";

// One grid cell: its text and the code riding with it.
struct CellaProtocollo {
    QString testo;
    QVariant codice;
};
// One grid row per entry (at least one, empty), codes riding with their cells; the first
// row selected.
void RiempiGriglia(QTableWidget *griglia, const QList<QList<CellaProtocollo>> &righe);
// The cells written into the row, codes riding with them.
void ScriviRigaGriglia(QTableWidget *griglia, int riga, const QList<CellaProtocollo> &celle);
// The text and the code of a cell; empty and 0 without one.
QString TestoCella(const QTableWidget *griglia, int riga, int colonna);
int CodiceCella(const QTableWidget *griglia, int riga, int colonna);
// The same of a cell of the current row.
QString TestoCorrente(const QTableWidget *griglia, int colonna);
int CodiceCorrente(const QTableWidget *griglia, int colonna);
// Selects the first row whose cell of the column reads so.
void SelezionaRigaTesto(QTableWidget *griglia, int colonna, const QString &testo);
// "Tutte" for kind 0, else the visit kind's name.
QString TestoTipoVisita(int tipo);

// The cells of a protocol row: exam, periodicity and visit kind ("-" for the medical visit).
QList<CellaProtocollo> CelleEsame(const QString &esame, int codiceEsame, const QString &periodicita,
                                  int codicePeriodicita, int tipoVisita);
template<class R> QList<CellaProtocollo> CelleProgramma(R &r)
{
    return CelleEsame(r.GetEsame()->GetDESCRIZ(), r.GetCOD_ESA(), r.GetScadenza()->GetDESCRIZ(), r.GetCOD_SCA(),
                      r.GetTIP_VIM());
}
// The cells of a risk row: risk, units with their values, note.
template<class R> QList<CellaProtocollo> CelleRischio(R &r)
{
    return {{r.GetRischio()->GetDESCRIZ(), r.GetCOD_RIS()},
            {r.GetUnitaMisuraRischio()->GetDESCRIZ(), r.GetUMI_RIS()},
            {r.GetVAL_RIS(), {}},
            {r.GetUnitaMisuraTempo()->GetDESCRIZ(), r.GetUMI_TEM()},
            {r.GetVAL_TEM() == 0 ? QString() : QString::number(r.GetVAL_TEM()), {}},
            {r.GetNOT_RIS(), {}}};
}
// The cells of a vaccination row: vaccine and obligation by name.
template<class R> QList<CellaProtocollo> CelleVaccinazione(const R &r)
{
    return {{core::GetDescrizioneVaccinazione(r.GetCOD_VAC()), r.GetCOD_VAC()},
            {core::GetDescrizioneObbligoVaccinale(r.GetTIP_OBB()), r.GetTIP_OBB()}};
}

// The rows of a list for which togli is true are freed; the others stay in order.
template<class L, class P> void RimuoviRigheSe(L &lista, P togli)
{
    using R = std::remove_pointer_t<decltype(lista.Elemento(0))>;
    auto righe = lista.Rilascia();
    for (auto &r : righe)
        if (!togli(static_cast<R &>(*r)))
            lista.Aggiungi(std::move(r));
}

} // namespace vorkan::forms
