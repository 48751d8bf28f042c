#!/usr/bin/env python3
"""Writes the small Word templates and pictures the template-engine tests fill."""
import struct
import zipfile
import zlib

W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
NS = f'xmlns:w="{W}" xmlns:r="{R}"'


def png(w, h, colore):
    righe = b''.join(b'\x00' + bytes(colore) * w for _ in range(h))

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(righe)) + chunk(b'IEND', b''))


def run(testo):
    return f'<w:r><w:t xml:space="preserve">{testo}</w:t></w:r>'


def par(contenuto=''):
    return f'<w:p>{contenuto}</w:p>'


ID = [0]


def bm(nome, testo=''):
    ID[0] += 1
    i = ID[0]
    return f'<w:bookmarkStart w:id="{i}" w:name="{nome}"/>{run(testo) if testo else ""}<w:bookmarkEnd w:id="{i}"/>'


def cella(contenuto=''):
    return f'<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr>{contenuto or par()}</w:tc>'


def tabella(righe, colonne, testi=None, interna=None):
    corpo = ''
    for i in range(righe):
        celle = ''
        for j in range(colonne):
            if interna is not None and (i, j) == (1, 1):
                celle += cella(interna + par())
            else:
                t = testi[i][j] if testi and i < len(testi) else ''
                celle += cella(par(run(t)) if t else '')
        corpo += f'<w:tr>{celle}</w:tr>'
    griglia = ''.join('<w:gridCol w:w="2000"/>' for _ in range(colonne))
    return f'<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid>{griglia}</w:tblGrid>{corpo}</w:tbl>'


SECT = ('<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
        '<w:pgMar w:top="1417" w:right="1134" w:bottom="1134" w:left="1134" w:header="708" w:footer="708"'
        ' w:gutter="0"/><w:pgNumType w:start="3"/></w:sectPr>')


def docx(nome, corpo):
    with zipfile.ZipFile(nome, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('[Content_Types].xml',
                   '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                   '<Default Extension="xml" ContentType="application/xml"/>'
                   '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument'
                   '.wordprocessingml.document.main+xml"/></Types>')
        z.writestr('_rels/.rels',
                   '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
                   'officeDocument" Target="word/document.xml"/></Relationships>')
        z.writestr('word/_rels/document.xml.rels',
                   '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>')
        z.writestr('word/document.xml',
                   f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document {NS}><w:body>{corpo}{SECT}'
                   '</w:body></w:document>')


immagini = ['immagine_firma_dottore', 'immagine_firma_dottore_davanti', 'immagine_firma_dottore_CI',
            'immagine_firma_dottore_davanti_CI', 'immagine_firma_dottore_AC', 'immagine_drugtest',
            'immagine_firma_dipendente_davanti', 'immagineAudio', 'immagineWinSpiroPro']
docx('lettera.docx',
     par(run('Si certifica che il Sig. ') + bm('NOME', 'XXX') + run(' nato a ') + bm('LUOGO')
         + run(' è stato sottoposto a visita, assunto e riassunto. Giudizio: Idoneo alla mansione.'))
     + par(run('Vuoto: ') + bm('VUOTO', 'ORIGINALE') + run(' Voce: segnaposto.'))
     + par(run('&lt;AGGIUNGERE IL TESTO PER GLI ESAMI INTEGRATIVI RICHIESTI&gt;'))
     + par(run('Firma #sign:D=NE,O=SW,W=65,H=30,X=0,Y=0,S=1# e #sign:D=NE,O=SW,W=90,H=30,X=50,Y=-12,S=5# fine'))
     + ''.join(par(bm(n)) for n in immagini))
# Every signature bookmark of the certificates that carry several, one per paragraph.
firme = ([f'immagine_firma_dottore{s}' for s in ('', '_CI', '_CI1', '_CI2', '_AC', '_ASA')]
         + [f'immagine_firma_dottore_davanti{s}' for s in ('', '_CI', '_CI1', '_CI2', '_AC', '_ASA')]
         + [f'immagine_firma_dipendente_davanti{s}' for s in ('', '_CI', '_CI1', '_CI2', '_AC', '_2')])
docx('firme.docx', ''.join(par(run(n + ': ') + bm(n)) for n in firme))
docx('protocollo61.docx', tabella(1, 2, [['Protocollo', '']]) + par() + tabella(1, 4) + par())
docx('relazione47.docx', tabella(1, 1) + par() + tabella(1, 1) + par()
     + tabella(2, 3, [['Mansione', '', 'Rischi']]) + par() + tabella(1, 2) + par()
     + tabella(1, 5, [['Nr.', 'Data', 'Tipo', 'Mansione', 'Giudizio']]) + par())
docx('ricevuta113.docx', tabella(1, 2, [['Modulo', '']]) + par()
     + tabella(2, 4, [['Nominativo', 'Nato il', 'Mansione', 'Data visita']]) + par())
docx('fattura85.docx', tabella(3, 5, [['FATTURA', '', '', '', ''], ['Descrizione', 'Q.', 'Prezzo', 'Importo', 'IVA']])
     + par())
# The quote: the client's bookmarks, the rows table of one blank row, the footnotes.
docx('preventivo116.docx',
     par(run('Spett.le ') + bm('nomeAzienda')) + par(run('Data: ') + bm('dataPreventivo'))
     + tabella(1, 3) + par(run('Note: ') + bm('unaStellina') + run(' ') + bm('dueStelline')))
docx('relazione45.docx',
     par(run('Azienda: ') + bm('nomeAzienda')) + par(run('Periodo: ') + bm('periodoRelazione'))
     + par(run('Stabilimenti: ') + bm('stabilimentoAzienda')))
docx('tesserino54.docx', tabella(2, 2, [['Tesserino', '']], interna=tabella(4, 3, [['Vaccino', '', 'Data']])) + par())
docx('protocollo56.docx', tabella(1, 8) + par())
with open('firma.png', 'wb') as f:
    f.write(png(40, 20, (0, 0, 200)))
docx('idoneita.docx',
     par(run('Lavoratore: ') + bm('nominativoDipendente') + run(' - copia: ') + bm('nominativoDipendente_CI1'))
     + par(run('Esito: ') + bm('esitoVisitaMedica'))
     + par(run('Rischi: ') + bm('elencoRischi')))
docx('cartella.docx',
     par(run('Cartella: ') + bm('dipendenteCognome'))
     + par(run('Copie: ') + bm('nominativoDipendente') + run(' / ') + bm('nominativoDipendente_CI') + run(' / ')
           + bm('nominativoDipendente_CI1') + run(' / ') + bm('nominativoDipendente_CI2'))
     + par(run('Audit: ') + bm('note_audit_AC', 'testo del modello'))
     + par(run('Note: ') + bm('note_audit'))
     + par(run('Frontespizio: ') + bm('cartellaTipoIstituzione'))
     + par(run('Da sottoporre a nuova visita entro il mese di SCADENZA_VM PERIODICITA_VM previa esecuzione dei '
               'seguenti accertamenti:')))
# One bookmark with a placeholder per visit provider: the keys a provider lists are written.
PROVIDERS = ['esitoSpiro', 'cellulareDipendente', 'gradoDipendenza', 'puntiTotali', 'nazioneTrasferta', 'noteCeca',
             'mansioneDroghe', 'iggNegativo', 'accIdoTox', 'accIdoAlcol', 'ggNonIdoneoTox', 'esitoVisitaMedica']
docx('prototipi.docx', ''.join(par(run(n + ': ') + bm(n, '?')) for n in PROVIDERS))
docx('riepilogofattura.docx',
     par(run('Spett.le ') + bm('nomeAzienda')) + par(run('Periodo: ') + bm('periodoFattura'))
     + par(bm('riepilogoVisite')) + par(bm('dettaglioVisite')))
docx('fatturaborveda.docx', tabella(6, 35, [['Fattura'] + [''] * 34, ['Cliente:'] + [''] * 34]) + par())
