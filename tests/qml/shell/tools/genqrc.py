import os
# Rewrites qml/qml.qrc from the files in qml/, qml/widgets/ and resources/images/.
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../qml'))
files=[]
for d in ('.','widgets'):
    for f in sorted(os.listdir(d)):
        if f.endswith(('.qml','.js')):
            p=os.path.normpath(os.path.join(d,f))
            files.append((f'qml/{p}',p))
imgs=sorted(os.path.relpath(os.path.join(d,f),'../resources/images')
            for d,_,fs in os.walk('../resources/images') for f in fs)
for f in imgs:
    for pre in ('qml/images','qml/widgets/images'):
        files.append((f'{pre}/{f}',f'../resources/images/{f}'))
with open('qml.qrc','w') as o:
    o.write('<RCC>\n    <qresource prefix="/">\n')
    for a,p in files: o.write(f'        <file alias="{a}">{p}</file>\n')
    o.write('    </qresource>\n</RCC>\n')
