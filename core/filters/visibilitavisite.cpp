/*
 * Turns a visibility into SQL conditions on visits and services, and holds the current user's
 * visibility for the whole process. Tutte gives an empty condition, Nessuna a false one, and a
 * doctor a comparison with the trimmed signature. For visits, an unsigned record also counts for
 * the doctor who signs for its company.
 */
#include "core/filters/visibilitavisite.h"

#include "core/filters/termini.h"

namespace vorkan::core {

namespace {

VisibilitaVisite &visibilitaCorrente()
{
    // Until SetVisibilitaUtenteCorrente is called, nothing is hidden.
    static VisibilitaVisite v = VisibilitaVisite::Tutte();
    return v;
}

// A condition no row meets, for a user who sees nothing.
ComandoSql nessunaRiga() { return ComandoSql(u"(1 = 0)"_qs); }

} // namespace

VisibilitaVisite VisibilitaVisite::DelDottore(const QString &dottore)
{
    // Trimmed before the test, so a name made of blanks also gives Tutte.
    const QString nome = dottore.trimmed();
    return nome.isEmpty() ? Tutte() : VisibilitaVisite(Tipo::Dottore, nome);
}

VisibilitaVisite VisibilitaUtenteCorrente() { return visibilitaCorrente(); }

void SetVisibilitaUtenteCorrente(const VisibilitaVisite &visibilita) { visibilitaCorrente() = visibilita; }

ComandoSql ClausolaVisiteVisibili(const VisibilitaVisite &visibilita, const QString &alias)
{
    if (visibilita.IsTutte())
        return {};
    if (visibilita.IsNessuna())
        return nessunaRiga();
    const QString v = alias + u"."_qs;
    // The outer brackets keep the OR below in one piece when the clause is joined to other
    // conditions with AND.
    ComandoSql c(u"(TRIM("_qs + v + u"FIRMA) = "_qs);
    c.Accoda(termini::Testo(visibilita.Dottore()));
    // The signing slot as records::PosizioneDottoreFirmatario picks it, and its name as
    // TR_Azienda::GetDottoreFirmatario reads it: only a doctor of the doctors' table signs.
    c.Testo(u" OR (COALESCE(TRIM("_qs + v
            + u"FIRMA), '') = '' AND EXISTS (SELECT * FROM AZIENDE VV_A"
              " INNER JOIN DOTTORI VV_D ON VV_D.NOM_DOT = CASE"_qs);
    // The two arrays are paired by index, and CASE stops at the first flag equal to S: with
    // FR_MDL3 and FR_MDL5 both set, MED_LA3 is taken. With none set, ELSE falls back to MED_LAV.
    static const char16_t *const firme[] = {u"FR_MDL1", u"FR_MDL2", u"FR_MDL3", u"FR_MDL4", u"FR_MDL5"};
    static const char16_t *const dottori[] = {u"MED_LAV", u"MED_LA2", u"MED_LA3", u"MED_LA4", u"MED_LA5"};
    for (int i = 0; i < 5; ++i) {
        c.Testo(u" WHEN VV_A."_qs + QString::fromUtf16(firme[i]) + u" = "_qs)
            .Parametro(u"S"_qs)
            .Testo(u" THEN VV_A."_qs + QString::fromUtf16(dottori[i]));
    }
    c.Testo(u" ELSE VV_A.MED_LAV END WHERE VV_A.COD_AZI = "_qs + v + u"COD_AZI AND TRIM(VV_D.NOM_DOT) = "_qs);
    c.Accoda(termini::Testo(visibilita.Dottore()));
    return c.Testo(u")))"_qs);
}

ComandoSql ClausolaServiziVisibili(const VisibilitaVisite &visibilita, const QString &alias)
{
    if (visibilita.IsTutte())
        return {};
    if (visibilita.IsNessuna())
        return nessunaRiga();
    ComandoSql c(u"(TRIM("_qs + alias + u".FIRMA) = "_qs);
    return c.Accoda(termini::Testo(visibilita.Dottore())).Testo(u")"_qs);
}

} // namespace vorkan::core
