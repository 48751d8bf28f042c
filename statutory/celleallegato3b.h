#pragma once

#include "statutory/oggetti_allegato3b.h"

#include <QList>
#include <QString>

// The cells of the Allegato 3B sheets that each layout writes at a fixed place, with what
// they hold: the fillers write them, the program's own bases label them.
namespace vorkan::statutory {

struct CellaFissa {
    const char16_t *cella;
    const char16_t *etichetta;
    QString (*valore)(const TOggetto_Allegato3B_2012 &);
};

// The company, its head counts and the physician's name, where both layouts have them.
inline const QList<CellaFissa> &CelleAzienda()
{
    using D = const TOggetto_Allegato3B_2012 &;
    static const QList<CellaFissa> celle{
        {u"C1", u"Anno", [](D d) { return d.Anno; }},
        {u"C4", u"Ragione sociale", [](D d) { return d.RagioneSociale; }},
        {u"C5", u"Partita IVA", [](D d) { return d.PartitaIva; }},
        {u"C6", u"Codice fiscale", [](D d) { return d.CodiceFiscale; }},
        {u"C7", u"Sede legale",
         [](D d) { return d.ComuneSede + u" ("_qs + d.ProvinciaSede + u") "_qs + d.IndirizzoSede; }},
        {u"C8", u"Unità produttiva", [](D d) { return d.Stabilimento; }},
        {u"C9", u"Indirizzo dell'unità produttiva",
         [](D d) { return d.ComuneStabilimento + u" ("_qs + d.ProvinciaStabilimento + u") "_qs + d.IndirizzoStabilimento; }},
        {u"C10", u"Codice ATECO", [](D d) { return d.Ateco; }},
        {u"C13", u"Lavoratori al 30 giugno, maschi", [](D d) { return d.Maschi3006; }},
        {u"G13", u"femmine", [](D d) { return d.Femmine3006; }},
        {u"C14", u"Lavoratori al 31 dicembre, maschi", [](D d) { return d.Maschi3112; }},
        {u"G14", u"femmine", [](D d) { return d.Femmine3112; }},
        {u"C18", u"Medico competente", [](D d) { return d.CognomeMedico + u' ' + d.NomeMedico; }},
    };
    return celle;
}

// The physician's other rows of a layout (2016 or 2012).
inline const QList<CellaFissa> &CelleMedico(int layout)
{
    using D = const TOggetto_Allegato3B_2012 &;
    static const QList<CellaFissa> celle2016{
        {u"C19", u"Codice fiscale del medico", [](D d) { return d.CodiceFiscaleMedico; }},
        {u"C20", u"E-mail del medico", [](D d) { return d.EmailMedico; }},
    };
    static const QList<CellaFissa> celle2012{
        {u"C19", u"Luogo e data di nascita del medico",
         [](D d) { return d.ComuneNascitaMedico + u" ("_qs + d.ProvinciaNascitaMedico + u") "_qs + d.DataNascitaMedico; }},
        {u"C20", u"Codice fiscale del medico", [](D d) { return d.CodiceFiscaleMedico; }},
        {u"C21", u"E-mail del medico", [](D d) { return d.EmailMedico; }},
    };
    return layout == 2012 ? celle2012 : celle2016;
}

// The row of the disease totals, men in C and women in G.
inline int RigaMalattie(int layout) { return layout == 2012 ? 24 : 23; }

} // namespace vorkan::statutory
