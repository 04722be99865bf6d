"""Makes libreoffice.xls in the current folder. It is kept ready-made, so that the tests need no LibreOffice."""
import datetime
import subprocess
import tempfile

import openpyxl
from openpyxl.chart import BarChart, Reference

book = openpyxl.Workbook()
book.active.append(['封面'])
sheet = book.create_sheet('员工')
sheet.append([1, '张三', 13800138000, datetime.date(1980, 5, 12), '简历' * 4500, True])
sheet.append(['=A1+1', '="李"&"四"', '=A1/3', '=D1+1', '=E1&"。"', '=1/0'])
sheet.append([-3, '=""', 12.34, datetime.time(8, 30), 'first line\nsecond line', '=A1>0'])
sheet['D1'].number_format = 'yyyy"年"m"月"d"日"'
sheet['D2'].number_format = 'yyyy/m/d'
chart = BarChart()
chart.add_data(Reference(sheet, min_col=3, min_row=1, max_row=3))
sheet.add_chart(chart, 'H2')

with tempfile.TemporaryDirectory() as folder:
    book.save(folder + '/libreoffice.xlsx')
    subprocess.run(['soffice', '-env:UserInstallation=file://' + folder, '--headless', '--convert-to', 'xls',
                    folder + '/libreoffice.xlsx'], check=True)
