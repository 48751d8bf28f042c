/*
 * Writes the audiometry to XML, reads it back and merges an imported record into the present one.
 * All three walk the same table, audio::kFigli, which pairs each element with a column name, or
 * with a name starting with "#" for an earwax flag that has no column of its own. Plain columns go
 * through the column table, flags through tappo and impostaTappo.
 */
#include "records/exams/vis_audio.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "records/employee_visit/colonnexml.h"
#include "records/exams/vis_audio_figli.h"

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <iterator>

namespace vorkan::records {

namespace {

using TabellaAudio = core::TabellaColonne<TR_Vis_Audio>;

// The plug flag of a "#" child.
bool tappo(const TR_Vis_Audio &r, const char *flag)
{
    // Any name other than "#NO" and "#DX" counts as the left ear, here and in impostaTappo, so a
    // new kind of flag needs its own branch in both.
    if (std::strcmp(flag, "#NO") == 0)
        return r.GetTappoCerumeNo();
    return std::strcmp(flag, "#DX") == 0 ? r.GetTappoCerumeDx() : r.GetTappoCerumeSx();
}
void impostaTappo(TR_Vis_Audio &r, const char *flag, bool v)
{
    if (std::strcmp(flag, "#NO") == 0)
        r.SetTappoCerumeNo(v);
    else if (std::strcmp(flag, "#DX") == 0)
        r.SetTappoCerumeDx(v);
    else
        r.SetTappoCerumeSx(v);
}

// The coded answers travel as their numbers; the three-state ones as their letters.
bool codiceNumerico(const TabellaAudio::Colonna &c)
{
    // Both kinds are Codice columns; what tells them apart is the writer function, compared by
    // address.
    return c.def.tipo == core::TipoColonna::Codice && c.def.codice.scrivi != &core::ConvertiTriStatoInSN;
}

// The column of each child, looked up by name once: a lookup per value cost more than
// writing the value.
const TabellaAudio::Colonna &colonna(size_t figlio)
{
    // Built on the first call and kept. Flag entries stay null, so callers must test for "#"
    // before asking for a column.
    static const auto colonne = [] {
        std::array<const TabellaAudio::Colonna *, std::size(audio::kFigli)> v{};
        for (size_t i = 0; i < v.size(); ++i)
            if (audio::kFigli[i].colonna[0] != '#')
                v[i] = TR_Vis_Audio::Colonne().Trova(QString::fromLatin1(audio::kFigli[i].colonna));
        return v;
    }();
    Q_ASSERT(colonne[figlio]);
    return *colonne[figlio];
}

} // namespace

void TR_Vis_Audio::ScriviXML(pugi::xml_node nodo) const
{
    const TabellaAudio &t = Colonne();
    for (size_t i = 0; i < std::size(audio::kFigli); ++i) {
        const audio::FiglioAudio &f = audio::kFigli[i];
        // This test must come before colonna(i), which has no column to return for a flag.
        if (f.colonna[0] == '#') {
            FiglioFlagXML(nodo, f.elemento, tappo(*this, f.colonna));
            continue;
        }
        const TabellaAudio::Colonna &c = colonna(i);
        if (codiceNumerico(c))
            FiglioXML(nodo, f.elemento, qint64(this->*std::get<int TR_Vis_Audio::*>(c.membro)));
        else
            FiglioColonnaXML(nodo, c.def, t.ValoreDi(*this, c));
    }
}

std::unique_ptr<TR_Vis_Audio> TR_Vis_Audio::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     core::Database *db)
{
    auto r = std::make_unique<TR_Vis_Audio>(core::tstrInsert, db);
    // The keys come from the caller, not from the XML, so an import can attach the record to
    // another visit.
    r->SetCOD_AZI(codiceAzienda);
    r->SetCOD_VIS(codiceVisita);
    const TabellaAudio &t = Colonne();
    for (size_t i = 0; i < std::size(audio::kFigli); ++i) {
        const audio::FiglioAudio &f = audio::kFigli[i];
        if (f.colonna[0] == '#') {
            // Exactly "S" sets the flag; a missing element or any other text clears it.
            impostaTappo(*r, f.colonna, TestoFiglioXML(nodo, f.elemento) == u"S"_qs);
            continue;
        }
        const TabellaAudio::Colonna &c = colonna(i);
        if (codiceNumerico(c)) {
            (*r).*std::get<int TR_Vis_Audio::*>(c.membro) = core::ConvertiStringaIntero(TestoFiglioXML(nodo, f.elemento));
        } else if (std::strcmp(f.colonna, "AMBIENTE") == 0) {
            // 0 is a real environment, the silent booth, so empty text has to become -1 instead of
            // a number.
            const QString testo = TestoFiglioXML(nodo, f.elemento).trimmed();
            r->SetAMBIENTE(testo.isEmpty() ? AmbienteNessuno : core::ConvertiStringaIntero(testo));
        } else if (QString errore; const std::optional<core::Valore> valore = ValoreFiglioXML(nodo, c.def, errore)) {
            t.Leggi(*r, c, *valore, db);
        } else {
            // A value that cannot be converted leaves the field at its default and reading goes
            // on; a later error replaces this one.
            r->SetUltimoErrore(errore);
        }
    }
    return r;
}

int TR_Vis_Audio::ConfrontaImportazione(const TR_Vis_Audio &importato, QStringList *log)
{
    int esito = 1;
    for (size_t i = 0; i < std::size(audio::kFigli); ++i) {
        const audio::FiglioAudio &f = audio::kFigli[i];
        if (f.colonna[0] != '#') {
            const TabellaAudio::Colonna &c = colonna(i);
            if (ConfrontaColonna(*this, importato, c, c.def.riga, log))
                esito = 2;
            continue;
        }
        // The flags share one stored string but are compared singly, so each change gets its own
        // log line: "SNN" against an imported "NSN" logs the right and the left ear and returns 2.
        if (tappo(*this, f.colonna) == tappo(importato, f.colonna))
            continue;
        impostaTappo(*this, f.colonna, tappo(importato, f.colonna));
        AggiungiLog(log, u"Visita - Audio - "_qs + QString::fromLatin1(f.elemento) + u" modificata"_qs);
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
