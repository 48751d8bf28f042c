#include "statutory/baseallegato3b.h"

#include "documents/output/office/excel.h"
#include "statutory/celleallegato3b.h"

#include <utility>

namespace vorkan::statutory {

namespace {

// "C19" gives "B19": the label goes in the column before its value.
QString CellaEtichetta(const QString &cella)
{
    return QChar(cella.front().unicode() - 1) + cella.mid(1);
}

} // namespace

core::Esito ScriviBaseAllegato3B(int layout, const QString &file)
{
    documents::TExcel excel;
    if (core::Esito e = excel.CreaNuovo(); !e)
        return e;
    const QString titolo = layout == 2012 ? u"Allegato 3B - D.M. 9 Luglio 2012"_qs
                                          : u"Allegato 3B - D.M. 12 Luglio 2016 - G.U. 184 del 12 Luglio 2016"_qs;
    if (core::Esito e = excel.ScriviCella(u"A2"_qs, titolo); !e)
        return e;
    for (const QList<CellaFissa> *celle : {&CelleAzienda(), &CelleMedico(layout)})
        for (const CellaFissa &c : *celle)
            if (core::Esito e = excel.ScriviCella(CellaEtichetta(QString::fromUtf16(c.cella)),
                                                  QString::fromUtf16(c.etichetta));
                !e)
                return e;
    // The disease totals: the rows under them are added by the filler, one per disease.
    const int riga = RigaMalattie(layout);
    for (const auto &[cella, testo] : {std::pair{u"B"_qs, u"Malattie professionali segnalate, maschi"_qs},
                                       std::pair{u"F"_qs, u"femmine"_qs}})
        if (core::Esito e = excel.ScriviCella(cella + QString::number(riga), testo); !e)
            return e;
    // The labels readable at their full length.
    if (core::Esito e = excel.AdattaColonne(u"B1"_qs, u"B"_qs + QString::number(riga)); !e)
        return e;
    return excel.SalvaConNome(file);
}

} // namespace vorkan::statutory
