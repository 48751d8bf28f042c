/*
 * Keeps one fixed table of the elements that a visit's "esame" element may hold, and turns such an
 * element into a new record. A caller looks up the row by element name, then passes it to
 * LeggiElementoVisitaXML, which calls either the row's own reader or the one registered for the
 * row's exam module. The table is constant and lives as long as the program, so the pointers and
 * the span handed out stay valid.
 */
#include "records/employee_visit/elementivisitaxml.h"

#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <pugixml.hpp>

#include <cstring>

namespace vorkan::records {

using namespace core;

namespace {

// Gives the readers of all classes one signature, so that their addresses fit the table's single
// function pointer type; the returned record is converted to its base. There is no error parameter
// here: a reader's complaint can only travel in the record itself.
template<class R>
std::unique_ptr<TMyRecord> Leggi(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita, Database *db)
{
    return R::LeggiXML(nodo, codiceAzienda, codiceVisita, db);
}

using G = ElementoVisitaXML::Gruppo;
using M = ModuloEsame;

// The module kind of a sub-record is unused.
#define VORKAN_SOTTORECORD(nome, classe, etichetta)                                                                    \
    {                                                                                                                  \
        nome, G::SottoRecord, M::Audio, &Leggi<classe>, etichetta, etichetta, etichetta                                \
    }
// The null reader is what sends LeggiElementoVisitaXML to the module's registered operations.
#define VORKAN_MODULO(nome, modulo, etichetta)                                                                         \
    {                                                                                                                  \
        nome, G::Modulo, M::modulo, nullptr, etichetta, etichetta, etichetta                                           \
    }

// The order of the rows is part of the format: moving a module changes which one is tried first.
// For example, "rischio" is read by TR_Vis_Rischio, while "audit" has no reader of its own and
// goes through M::Audit. Rows written out in full are those whose labels differ or whose group the
// macros do not cover, such as "esitoAllegato3b". Labels end in a blank so that text can follow at
// once, and names must be unique, since the lookup stops at the first match.
constexpr ElementoVisitaXML kElementi[] = {
    VORKAN_SOTTORECORD("anamnesiPatologica", TR_Vis_Anam_Pat, u"Visita Anam. Pat. di "),
    {"anamnesiFamiliare", G::SottoRecord, M::Audio, &Leggi<TR_Vis_Anam_Fam>, u"Visita Anam. Fam. di ",
     u"Visita Fam. Pat. di ", u"Visita Fam. Pat. di "},
    {"anamnesiPersonale", G::SottoRecord, M::Audio, &Leggi<TR_Vis_Anam_Per>, u"Visita Anam. Per. di ",
     u"Visita Per. Pat. di ", u"Visita Per. Pat. di "},
    {"esitoAllegato3b", G::Esiti, M::EsitiAll3b, nullptr, u"Visita Esito All. 3b di ", u"Visita Esito All. 3b di ",
     u"Visita Esito All. 3b di "},
    VORKAN_SOTTORECORD("invalidita", TR_Vis_Invalidita, u"Visita Invalidità di "),
    VORKAN_SOTTORECORD("normopatologie", TR_Vis_Normopatologia, u"Visita Normop. di "),
    VORKAN_SOTTORECORD("allergia", TR_Vis_Allergia, u"Visita Allergia di "),
    VORKAN_SOTTORECORD("infortunio", TR_Vis_Infortunio, u"Visita Infortunio di "),
    VORKAN_SOTTORECORD("anamnesiLavorativa", TR_Vis_Lav_Prec, u"Visita Anam. Lav. di "),
    VORKAN_SOTTORECORD("malattieProfessionali", TR_Vis_Mal_Pro, u"Visita Mal. Prof. di "),
    VORKAN_SOTTORECORD("programmaSorveglianzaSanitaria", TR_Vis_Prg_Srv_San, u"Visita Pss di "),
    VORKAN_SOTTORECORD("protezione", TR_Vis_Protezione, u"Visita Protez. di "),
    VORKAN_SOTTORECORD("rischio", TR_Vis_Rischio, u"Visita Rischio di "),
    VORKAN_SOTTORECORD("vaccinazione", TR_Vis_Vaccinazione, u"Visita Vacc. di "),
    VORKAN_SOTTORECORD("cancerogeni", TR_Vis_Cancerogeni, u"Visita Cancerogeni di "),
    VORKAN_SOTTORECORD("sostanzeStupefacenti", TR_Vis_Sostanza_Stupefacente, u"Visita Sost. stup. di "),
    VORKAN_MODULO("audiometria", Audio, u"Visita Audio di "),
    VORKAN_MODULO("spirometria", Spiro, u"Visita Spiro di "),
    VORKAN_MODULO("audit", Audit, u"Visita Audit di "),
    VORKAN_MODULO("testDroghe", TestDroghe, u"Visita Test droghe di "),
    VORKAN_MODULO("visMedDroghe", VisMedDroghe, u"Visita Med. droghe di "),
    VORKAN_MODULO("visQuestVdt", QuestionarioVDT, u"Visita quest. vdt di "),
    VORKAN_MODULO("visDisNas", DisNasali, u"Visita quest. dist. nasali di "),
    // The error line has two blanks, as the lines users already know have.
    {"visVisiotest", G::Modulo, M::Visiotest, nullptr, u"Visita visiotest di ", u"Visita visiotest di ",
     u"Visita visiotest  di "},
    VORKAN_MODULO("visTitmus", Titmus, u"Visita titmus di "),
    VORKAN_MODULO("visRachide", Rachide, u"Visita rachide di "),
    VORKAN_MODULO("visAGE", QuestionarioAGE, u"Visita AGE di "),
    VORKAN_MODULO("visArtiSuperiori", ArtiSuperiori, u"Visita arti sup. di "),
    VORKAN_MODULO("visVestibolare", Vestibolare, u"Visita vestibolare di "),
    VORKAN_MODULO("visQueLavNot", QueLavNot, u"Visita quest. lav. not. di "),
    VORKAN_MODULO("visQueMusSch", QueMusSch, u"Visita quest. mus. sch. di "),
    VORKAN_MODULO("visMatriceWest", MatriceWest, u"Visita quest. matrice west di "),
};

#undef VORKAN_SOTTORECORD
#undef VORKAN_MODULO

} // namespace

std::span<const ElementoVisitaXML> ElementiVisitaXML() { return kElementi; }

// The match is exact and case-sensitive: "rischio" is found, "Rischio" is not. The name must not
// be null; pugixml gives an empty string for a node without a name, such as a text node, and that
// matches no row.
const ElementoVisitaXML *ElementoVisitaXMLDi(const char *nome)
{
    for (const ElementoVisitaXML &e : kElementi)
        if (std::strcmp(e.elemento, nome) == 0)
            return &e;
    return nullptr;
}

std::unique_ptr<TMyRecord> LeggiElementoVisitaXML(const ElementoVisitaXML &elemento, const pugi::xml_node &nodo,
                                                  int codiceAzienda, int codiceVisita, Database *db, QString &errore)
{
    // On this path errore is left untouched, so the caller must look at the record's last error as
    // well.
    if (elemento.leggi)
        return elemento.leggi(nodo, codiceAzienda, codiceVisita, db);
    // Carried only where the module's records are registered.
    const OperazioniModuloEsame *op = OperazioniModulo(elemento.modulo);
    // Leaves errore as it was, so a caller that passes it in empty can tell an element to skip
    // from one that was refused.
    if (!op || !op->leggiXML)
        return nullptr;
    return op->leggiXML(nodo, codiceAzienda, codiceVisita, db, errore);
}

} // namespace vorkan::records
