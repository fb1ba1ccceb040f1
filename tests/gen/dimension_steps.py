# The definitions of dimension_expected.py without running it (run as a script it prints its
# own rows and writes fixtures): its functions, classes, imports and constants (upper-case
# names, and the calls that fill them), taken one by one; its rows are not. The other
# generators state their own rules and take the steps they share with it from here.
import ast
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def dimension_steps():
    path = os.path.join(HERE, 'dimension_expected.py')
    tree = ast.parse(open(path, encoding='utf-8').read(), path)

    def constant(target):
        return isinstance(target, ast.Name) and target.id.isupper()

    def wanted(node):
        if isinstance(node, (ast.Import, ast.ImportFrom, ast.FunctionDef, ast.ClassDef)): return True
        if isinstance(node, ast.Assign): return all(constant(t) for t in node.targets)
        if isinstance(node, ast.Expr) and isinstance(node.value, ast.Call):
            f = node.value.func
            return isinstance(f, ast.Attribute) and constant(f.value)
        return False

    steps = {'__file__': path}
    for node in tree.body:
        if not wanted(node): continue
        try:
            exec(compile(ast.Module(body=[node], type_ignores=[]), path, 'exec'), steps)
        except NameError:
            pass  # a helper of its rows (its defaults name a row's constant)
    return steps
