#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"

#include "forms/registry/f_prgsrvsan.h"
#include "forms/visit/cellesottorecord.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneProgrammaSorveglianza::SezioneProgrammaSorveglianza(QWidget *parent)
    : SezioneListaVisita(parent,
                         {u"ASG_PrgSrvSan",
                          {u"Esame"_qs, u"Periodicità"_qs},
                          u"SB_AddPrgSrvSan",
                          u"SB_EditPrgSrvSan",
                          u"SB_DelPrgSrvSan",
                          u"Nessun esame selezionato.",
                          u"Nessun esame selezionato.",
                          u"Sei sicuro di voler cancellare l'esame selezionato?"})
{
    AggiungiImportazioni(
        {{u"SB_ImportaProgSorvSanDaDipendente", u"Da dipendente", FonteImportazione::Dipendente},
         {u"SB_ImportaProgSorvSanDaRepartoMansione", u"Da reparto / mansione", FonteImportazione::Reparto},
         {u"SB_ImportaProgSorvSanDaUtilitaMansione", u"Da utilità mansione", FonteImportazione::Mansione},
         {u"SB_ProStd", u"Da protocollo standard", FonteImportazione::ProtocolloStandard}});
}

core::TMyRecord *SezioneProgrammaSorveglianza::RecordDellaRiga(ListeVisita &liste, int riga, bool modifica)
{
    const QTableWidget *g = Griglia();
    const int esame = CodiceCella(g, riga, 0);
    if (modifica ? esame <= 0 : TestoCella(g, riga, 0).isEmpty())
        return nullptr;
    core::TFiltroVisitaPrgSrvSan f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetCOD_ESA(esame);
    f.SetCOD_SCA(CodiceCella(g, riga, 1));
    return liste.PrgSrvSan().Trova(f);
}

void SezioneProgrammaSorveglianza::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Prg_Srv_San &lista = liste.PrgSrvSan();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Prg_Srv_San *r = lista.Elemento(i);
        CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetEsame()), r->GetCOD_ESA());
        CellaSottorecord(g, i, 1, DescrizioneVoce(r->GetScadenza()), r->GetCOD_SCA());
    }
    if (lista.Conta() > 1)
        g->sortItems(0, Qt::AscendingOrder);
}

bool SezioneProgrammaSorveglianza::DialogoSottorecord(core::TMyRecord &record, bool)
{
    return ApriPrgSrvSanVisita(static_cast<records::TR_Vis_Prg_Srv_San &>(record), this);
}

} // namespace vorkan::forms
