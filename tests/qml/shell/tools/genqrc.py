import os
# Rewrites qml/qml.qrc from the QML and JavaScript files under qml/ (the
# pictures are listed in qml/shellimages.qrc).
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../../qml'))
files=[]
for d,subdirs,fs in os.walk('.'):
    subdirs.sort()
    for f in sorted(fs):
        if f.endswith(('.qml','.js')):
            p=os.path.normpath(os.path.join(d,f))
            files.append((f'qml/{p}',p))
with open('qml.qrc','w') as o:
    o.write('<RCC>\n    <qresource prefix="/">\n')
    for a,p in files: o.write(f'        <file alias="{a}">{p}</file>\n')
    o.write('    </qresource>\n</RCC>\n')
