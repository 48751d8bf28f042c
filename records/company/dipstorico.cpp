/*
 * Maps a dated row of an employee's history to its columns, resolves its codes into table entries,
 * and loads, deletes or finds such rows. The record keeps the codes as integers and hands the
 * current one to CaricaVoce at each lookup, so a changed code is seen by the next call. In the
 * list, EliminaPerFiltro first loads the rows it will delete, while Cerca looks only among rows
 * already loaded and runs no query.
 */
#include "records/company/dipstorico.h"

#include "core/services/routine.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Dip_Storico> &TR_Dip_Storico::Colonne()
{
    using T = TabellaColonne<TR_Dip_Storico>;
    using S = TR_Dip_Storico;
    // The children of `dipendenteStorico` as the reader finds them; EsportaXML writes them
    // in the element's own order.
    static const T colonne = {
        T::Intero("COD_DIP", &S::m_COD_DIP).Chiave(),
        T::Data("DAT_STO", &S::m_DAT_STO).Chiave().Xml("dataStorico"),
        T::Testo("IND_DIP", &S::m_IND_DIP, 50).Xml("indirizzo"),
        T::Testo("COM_DIP", &S::m_COM_DIP, 60).Xml("comuneResidenza"),
        T::Testo("PRO_DIP", &S::m_PRO_DIP, 2).Xml("provinciaResidenza"),
        T::Testo("CAP_DIP", &S::m_CAP_DIP, 5).Xml("capResidenza"),
        T::Testo("NUM_DOC", &S::m_NUM_DOC, 20).Xml("numeroDocumento"),
        T::Testo("TELEFON", &S::m_TELEFON, 15).Xml("telefono"),
        T::Testo("MED_CUR", &S::m_MED_CUR, 50).Xml("medicoCurante"),
        T::Testo("MED_COM", &S::m_MED_COM, 30).Xml("comuneMedicoCurante"),
        T::Testo("MED_PRV", &S::m_MED_PRV, 2).Xml("provinciaMedicoCurante"),
        T::Testo("MED_VIA", &S::m_MED_VIA, 30).Xml("indirizzoMedicoCurante"),
        T::Testo("MED_TEL", &S::m_MED_TEL, 15).Xml("telefonoMedicoCurante"),
        T::Intero("TIP_DOC", &S::m_TIP_DOC).Xml("tipoDocumento").Voce(int(TipoTabella::TipoDocumento)),
        T::Intero("STA_CIV", &S::m_STA_CIV).Xml("statoCivile").Voce(int(TipoTabella::StatoCivile)),
        T::Intero("TIP_LAV", &S::m_TIP_LAV).Xml("contrattoLavoro").Voce(int(TipoTabella::TipoLavoro)),
        T::Intero("DET_TIP_LAV", &S::m_DET_TIP_LAV)
            .Xml("dettaglioContrattoLavoro")
            .Voce(int(TipoTabella::DettaglioTipoLavoro)),
        T::Intero("MANSION", &S::m_MANSION).Xml("mansione").Voce(int(TipoTabella::Mansione)),
        T::Intero("MANSION1", &S::m_MANSION1).Xml("mansioneSec1").Voce(int(TipoTabella::Mansione)),
        T::Intero("MANSION2", &S::m_MANSION2).Xml("mansioneSec2").Voce(int(TipoTabella::Mansione)),
        // The employee's own e-mail, despite the child's name.
        T::Testo("EMAIL", &S::m_EMAIL, 255).Xml("emailMedicoCurante"),
        T::Testo("ULT_DES_MAN", &S::m_ULT_DES_MAN, 255).Xml("ulterioreDescrizioneMansione"),
        T::Testo("ULT_DES_MAN_2", &S::m_ULT_DES_MAN_2, 255).Xml("ulterioreDescrizioneMansione2"),
        T::Testo("IND_DOM", &S::m_IND_DOM, 50).Xml("indirizzoDomicilio"),
        T::Testo("COM_DOM", &S::m_COM_DOM, 60).Xml("comuneDomicilio"),
        T::Testo("PRO_DOM", &S::m_PRO_DOM, 2).Xml("provinciaDomicilio"),
        T::Testo("CAP_DOM", &S::m_CAP_DOM, 5).Xml("capDomicilio"),
        T::Testo("DOC_RIL_DA", &S::m_DOC_RIL_DA, 75).Xml("docRilasciatoDa"),
        T::Data("DOC_DT_RIL", &S::m_DOC_DT_RIL).Xml("docDataRilascio"),
        T::Data("DOC_DT_SCAD", &S::m_DOC_DT_SCAD).Xml("docDataScadenza"),
        T::Intero("COD_AZI", &S::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Dip_Storico::TR_Dip_Storico(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    // The key consists of the columns marked Chiave in the column table: employee, day and
    // company. All three must be set before a row is saved.
    DichiaraChiavi();
}

// Destroying the unique_ptr members needs the complete types of the entries they own, so the
// destructor is defined here and not in the class.
TR_Dip_Storico::~TR_Dip_Storico() = default;

// The record owns the entry through its unique_ptr: callers must not delete the pointer, nor keep
// it beyond the record's life or across another call of the same getter.
TR_TipoDocumento *TR_Dip_Storico::GetTipoDocumento() { return CaricaVoce(m_tipoDocumento, *this, m_TIP_DOC); }
TR_TipoLavoro *TR_Dip_Storico::GetTipoLavoro() { return CaricaVoce(m_tipoLavoro, *this, m_TIP_LAV); }
TR_DettaglioTipoLavoro *TR_Dip_Storico::GetDettaglioTipoLavoro()
{
    return CaricaVoce(m_dettaglioTipoLavoro, *this, m_DET_TIP_LAV);
}
TR_StatoCivile *TR_Dip_Storico::GetStatoCivile() { return CaricaVoce(m_statoCivile, *this, m_STA_CIV); }
// The three job roles read the same code table but have a holder each, so loading the second or
// third leaves the pointer to the main one valid.
TR_Mansione *TR_Dip_Storico::GetMansione() { return CaricaVoce(m_mansione, *this, m_MANSION); }
TR_Mansione *TR_Dip_Storico::GetMansioneSec1() { return CaricaVoce(m_mansione1, *this, m_MANSION1); }
TR_Mansione *TR_Dip_Storico::GetMansioneSec2() { return CaricaVoce(m_mansione2, *this, m_MANSION2); }

namespace {

struct IndirizzoSeparato {
    QString via, civico, esponente;
};

IndirizzoSeparato separa(const QString &indirizzo)
{
    IndirizzoSeparato r;
    // Each of the three getters below splits the whole address again and picks one part. Nothing
    // is kept between calls, so a new IND_DIP shows up at once.
    SeparaIndirizzo(indirizzo, r.via, r.civico, r.esponente);
    return r;
}

} // namespace

QString TR_Dip_Storico::GetViaResidenza() const { return separa(m_IND_DIP).via; }

QString TR_Dip_Storico::GetCivicoResidenza() const { return separa(m_IND_DIP).civico; }

QString TR_Dip_Storico::GetEsponenteResidenza() const { return separa(m_IND_DIP).esponente; }

QString TR_Dip_Storico::GetDescrizioniMansioni()
{
    // The main role is looked up even when its code is 0, whereas the other two are skipped at 0.
    // They are tested separately, so codes 5, 0 and 8 give the names of 5 and 8 joined by ", ".
    QString testo = GetMansione()->GetDESCRIZ();
    if (m_MANSION1 != 0)
        testo += u", "_qs + GetMansioneSec1()->GetDESCRIZ();
    if (m_MANSION2 != 0)
        testo += u", "_qs + GetMansioneSec2()->GetDESCRIZ();
    return testo;
}

void TR_Dip_Storico::LeggiRiga(const Riga &r)
{
    // The base loads the members, where the day is a QDate and can hold no time. The key line is
    // therefore set from the field itself: a time of day stored with the date would otherwise be
    // lost and the row not matched.
    RecordConColonne::LeggiRiga(r);
    // The stored day as it is, so that update and delete find the row.
    ImpostaChiave(u"DAT_STO"_qs, r.Campo(u"DAT_STO"_qs));
}

bool TRL_Dip_Storico::Carica(const TFiltroDipendente &filtro, bool unico)
{
    // Clears the error of an earlier load, so that a message found afterwards belongs to this one.
    SetUltimoErrore({});
    return CaricaRecord<TR_Dip_Storico>(GeneraSelect(QString::fromUtf16(TR_Dip_Storico::Tabella),
                                                     CondizioneStoricoDipendente(filtro), u"DAT_STO DESC"_qs),
                                        unico);
}

bool TRL_Dip_Storico::EliminaPerFiltro(const TFiltroDipendente &filtro)
{
    // An empty filter would select the whole history of the practice.
    if (filtro.GetCodice() == 0 && filtro.GetCOD_AZI() == 0) {
        // Drops the rows of an earlier load, so that the refused call does not leave them looking
        // like its result.
        Svuota();
        return false;
    }
    // A load that returns false deletes nothing. One code is enough to get here: company 7 with
    // employee 0 takes in the history of all that company's employees, unless the filter narrows
    // it further.
    return Carica(filtro, false) && EliminaRighe(*this);
}

TR_Dip_Storico *TRL_Dip_Storico::Cerca(const TFiltroDipStorico &filtro)
{
    // The search moves the list's own cursor: on a match it stays on the returned row, otherwise
    // it ends past the last one. A caller that is itself walking this list loses its place.
    for (Primo(); !Fine(); Successivo()) {
        TR_Dip_Storico *s = GetCorrente();
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetCOD_DIP() == filtro.GetCOD_DIP()
            && s->GetDAT_STO() == filtro.GetDAT_STO())
            return s;
    }
    // No match, or an empty list, gives null, which the caller must check.
    return nullptr;
}

} // namespace vorkan::records
