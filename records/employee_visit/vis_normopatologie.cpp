/*
 * Stores, exports, imports and merges one visit's wide sheet of findings, whose columns are flags,
 * sides and free texts. The list macro VORKAN_NORMOPATOLOGIE_COLONNE is expanded once into the
 * column table, and writing, reading and comparing all loop over that table, so a column added to
 * the list reaches all three. Sides need their own path in each loop: the database stores them as
 * letters, while the XML and the merge use the number held in the record.
 */
#include "records/employee_visit/vis_normopatologie.h"

#include "core/base/conversioni.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

#include <string_view>

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabellaNormopatologie = u"VIS_NORMOPATOLOGIE"_qs;

// The merge line of a column; CAR_ISC has always logged this spelling.
constexpr const char *RigaConfronto(std::string_view colonna, const char *riga)
{
    // The string_view parameter makes this compare characters; two plain char pointers would
    // compare addresses.
    return colonna == "CAR_ISC" ? "Visita - Normopatologie - Car_Iscy modificata" : riga;
}

// The side of a column of the table (a code column), as the number held.
int &Lato(TR_Vis_Normopatologia &r, const TabellaColonne<TR_Vis_Normopatologia>::Colonna &c)
{
    // Valid only for a column whose member is an int, so the loops below test for
    // TipoColonna::Codice before calling it. It returns a reference so that LeggiXML can assign
    // through it.
    return r.*std::get<int TR_Vis_Normopatologia::*>(c.membro);
}
int Lato(const TR_Vis_Normopatologia &r, const TabellaColonne<TR_Vis_Normopatologia>::Colonna &c)
{
    return r.*std::get<int TR_Vis_Normopatologia::*>(c.membro);
}

} // namespace

const TabellaColonne<TR_Vis_Normopatologia> &TR_Vis_Normopatologia::Colonne()
{
    using T = TabellaColonne<TR_Vis_Normopatologia>;
    using A = TR_Vis_Normopatologia;
// The xml argument must be a string literal, as it is joined to its neighbours: "Cute" would give
// "Visita - Normopatologie - Cute modificata".
#define VORKAN_RIGA(nome, xml) RigaConfronto(#nome, "Visita - Normopatologie - " xml " modificata")
// One name serves as column and member, so CAR_ISC needs a member m_CAR_ISC. Each row macro ends
// with its own comma, which lets the list expand without separators.
#define VORKAN_FLAG(nome, xml) T::Flag(#nome, &A::m_##nome).Xml(xml).Confronto(VORKAN_RIGA(nome, xml)),
#define VORKAN_LATO(nome, xml)                                                                                         \
    T::Codice(#nome, &A::m_##nome, ConvertiLatoNormopatologiaInCodice, ConvertiCodiceInLatoNormopatologia)             \
        .Xml(xml)                                                                                                      \
        .Confronto(VORKAN_RIGA(nome, xml)),
#define VORKAN_TESTO(nome, xml) T::Memo(#nome, &A::m_##nome).Xml(xml).Confronto(VORKAN_RIGA(nome, xml)),
    // The two keys have neither an Xml name nor a Confronto line, so the loops below pass over
    // them.
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        VORKAN_NORMOPATOLOGIE_COLONNE(VORKAN_FLAG, VORKAN_LATO, VORKAN_TESTO) //
        T::Intero("COD_AZI", &A::m_COD_AZI)
            .Chiave(),
    };
#undef VORKAN_RIGA
#undef VORKAN_FLAG
#undef VORKAN_LATO
#undef VORKAN_TESTO
    return colonne;
}

TR_Vis_Normopatologia::TR_Vis_Normopatologia(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kTabellaNormopatologie);
    DichiaraChiavi();
}

void TR_Vis_Normopatologia::ScriviXML(pugi::xml_node nodo) const
{
    const auto &tabella = Colonne();
    for (const auto &c : tabella.Colonne()) {
        if (!c.def.xml)
            continue;
        // A side travels as its number, not as the letters the table stores.
        if (c.def.tipo == TipoColonna::Codice)
            FiglioXML(nodo, c.def.xml, Lato(*this, c));
        else
            FiglioColonnaXML(nodo, c.def, tabella.ValoreDi(*this, c));
    }
}

std::unique_ptr<TR_Vis_Normopatologia> TR_Vis_Normopatologia::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                       int codiceVisita, Database *db)
{
    auto r = std::make_unique<TR_Vis_Normopatologia>(tstrInsert, db);
    // Set by hand, because the loop skips columns without an Xml name.
    r->m_COD_AZI = codiceAzienda;
    r->m_COD_VIS = codiceVisita;
    const auto &tabella = Colonne();
    for (const auto &c : tabella.Colonne()) {
        if (!c.def.xml)
            continue;
        // A side is assigned directly as a number; the other kinds go through a Valore. When that
        // comes back empty the member keeps its initial value and the message goes to the record's
        // last error; errore is still in scope in the final else. The record is returned either
        // way.
        if (c.def.tipo == TipoColonna::Codice)
            Lato(*r, c) = InteroFiglioXML(nodo, c.def.xml);
        else if (QString errore; const std::optional<Valore> valore = ValoreFiglioXML(nodo, c.def, errore))
            tabella.Leggi(*r, c, *valore, db);
        else
            r->SetUltimoErrore(errore);
    }
    return r;
}

int TR_Vis_Normopatologia::ConfrontaImportazione(const TR_Vis_Normopatologia &importato, QStringList *log)
{
    const auto &tabella = Colonne();
    // Stays 1 until a column is taken; one difference is enough for 2, and the loop goes on to
    // merge the rest.
    int esito = 1;
    for (const auto &c : tabella.Colonne()) {
        if (!c.def.riga)
            continue;
        // Sides as the numbers held: a code outside 0-3 differs from 0, though both store
        // the empty text.
        const bool uguale = c.def.tipo == TipoColonna::Codice
            ? Lato(*this, c) == Lato(importato, c)
            : StessoValoreImportato(c.def, tabella.ValoreDi(*this, c), tabella.ValoreDi(importato, c));
        if (uguale)
            continue;
        // Only this column is copied, so columns that agree keep the stored value. Side 1 against
        // an imported 2 becomes 2 and adds one log line.
        tabella.Copia(*this, importato, c);
        AggiungiLog(log, QString::fromUtf8(c.def.riga));
        esito = 2;
    }
    return esito;
}

bool TRL_Vis_Normopatologia::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    // Without a range of visits the condition is the visit's own key.
    if (filtro.GetCOD_VIS_DA() == 0 || filtro.GetCOD_VIS_A() == 0)
        return CaricaPerVisitaECondizione(kTabellaNormopatologie, filtro, esattamenteUno);
    // Reached only with both ends of the range set: from 10 with no upper end still loads by the
    // visit's own key.
    return CaricaCondizione(kTabellaNormopatologie, CondizioneNormopatologieVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Normopatologia::CancellaPerVisita(const TFiltroVisita &filtro)
{
    // This method has no branch for a range of visits, unlike CaricaPerVisita, so the same filter
    // can load by range but is passed here as a single visit's filter.
    return CancellaRigheVisita(kTabellaNormopatologie, filtro);
}

bool TRL_Vis_Normopatologia::CaricaPerFiltro(const TFiltroVisitaNormopatologie &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kTabellaNormopatologie, CondizioneFiltro(filtro), esattamenteUno);
}

} // namespace vorkan::records
